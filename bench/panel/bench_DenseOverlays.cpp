// How many overlays of a dense capture are cut, leave the panel or overlap another, with real
// fonts, on a 480 x 344 panel of small text at normal line spacing (the target is none).
#include "panel/GlassView.h"
#include "support/OverlayCheck.h"

#include <QApplication>

#include <cstdio>

namespace {
// One page of text in panel coordinates. Rows repeat every blockHeight + gap, and each entry of
// columnLefts starts one block in every row.
struct Scene
{
    const char *name;
    double blockHeight;
    double gap;
    QList<double> columnLefts;
    double columnWidth;
    QString text;
};
} // namespace

int main(int argc, char **argv)
{
    QApplication application(argc, argv);
    const QString latin = QStringLiteral("Settings and privacy for every account");
    const QString longLatin = QStringLiteral(
        "The northern ridge trail reopened after the spring thaw, and volunteers rebuilt three "
        "footbridges along the lower switchbacks");
    const QString cjk = QStringLiteral("設定與隱私權，以及每個帳號的通知");
    // Height and gap add up to the pitch in the name, such as 15 + 3 = 18. The table's cells start
    // 120 apart and are 96 wide, which leaves 24 between them.
    const Scene scenes[] = {
        {"13 px Latin, 18 px line pitch", 15, 3, {20}, 300, latin},
        {"14 px CJK, 20 px line pitch", 16, 4, {20}, 300, cjk},
        {"15 px long lines, 21 px pitch", 17, 4, {20}, 440, longLatin},
        {"two columns of 13 px CJK", 15, 4, {20, 250}, 200, cjk},
        {"table cells, 13 px Latin", 15, 5, {12, 132, 252, 372}, 96, latin},
    };
    for (const Scene &scene : scenes) {
        // A new view per scene, so overlays of one scene cannot count in the next.
        GlassView glass;
        glass.resize(480, 344);
        QList<QRectF> blocks;
        QStringList translations;
        // Rows start at 30 and must end by 340. The first scene fits 17 rows, with tops from 30 to
        // 318; a further row would end at 351.
        for (double top = 30; top + scene.blockHeight <= 340;
             top += scene.blockHeight + scene.gap) {
            for (const double left : scene.columnLefts) {
                // Both lists grow together, since a block and its translation are paired by index.
                blocks.append(QRectF(left, top, scene.columnWidth, scene.blockHeight));
                translations.append(scene.text);
            }
        }
        const OverlayFindings f = placeAndCheckOverlays(glass, blocks, translations);
        std::printf("%-34s %3d overlays: %3d clipped, %3d outside the panel, %3d overlapping\n",
                    scene.name, f.overlays, f.clipped, f.outside, f.overlapping);
    }
    return 0;
}
