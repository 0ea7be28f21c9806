// The recognizer over Qt's own widgets as a settings form draws them: check boxes, radio buttons
// and a drop-down's button that stand apart from their labels are not text.
#include "capture/RecognizedLineFilter.h"
#include "recognition/TextRecognizer.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QRadioButton>
#include <QStyleFactory>
#include <QTest>

class TestTextRecognizerOverWidgets : public QObject
{
    Q_OBJECT
private slots:
    void controlsApartFromTheirLabelsAreNotRead()
    {
        // Qt's own look on a desktop without a theme of its own.
        std::unique_ptr<QStyle> look(QStyleFactory::create(QStringLiteral("Fusion")));
        QWidget form;
        form.setStyle(look.get());
        form.setPalette(look->standardPalette());
        auto *grid = new QGridLayout(&form);
        grid->setHorizontalSpacing(48);
        grid->setVerticalSpacing(24);
        const QStringList labels {QStringLiteral("Launch at login"), QStringLiteral("開機自動啟動"),
                                  QStringLiteral("Interface language")};
        for (int row = 0; row < labels.size(); ++row)
            grid->addWidget(new QLabel(labels[row]), row, 1);
        auto *unchecked = new QCheckBox;
        auto *checked = new QCheckBox;
        checked->setChecked(true);
        auto *option = new QRadioButton;
        grid->addWidget(unchecked, 0, 0);
        grid->addWidget(checked, 1, 0);
        grid->addWidget(option, 0, 2);
        auto *chosen = new QRadioButton;
        chosen->setChecked(true);
        grid->addWidget(chosen, 1, 2);
        // A drop-down as narrow as its arrow: only the arrow shows.
        auto *dropDown = new QComboBox;
        dropDown->setFixedWidth(24);
        grid->addWidget(dropDown, 2, 2);
        for (QWidget *child : form.findChildren<QWidget *>())
            child->setStyle(look.get());
        form.resize(520, 180);
        QFont font(QStringLiteral("Noto Sans CJK TC"));
        font.setPixelSize(13);
        form.setFont(font);
        const QImage image = form.grab().toImage();
        image.save(QStringLiteral(LUMIVANE_ARTIFACTS_DIR "/recognition-controls.png"));

        // What goes on to be translated: a lone "O" or "Y" never does.
        QStringList read;
        for (const RecognizedLine &line : TextRecognizer::shared().recognize(image)) {
            if (RecognizedLineFilter::carriesText(line.text))
                read << line.text;
        }
        QCOMPARE(read, labels);
    }
};

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    application.setAttribute(Qt::AA_Use96Dpi, true);
    TestTextRecognizerOverWidgets test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_TextRecognizerOverWidgets.moc"
