/*
 * Builds the image of a screen area from the windows' own pixmaps, in two passes over one list of
 * layers. The first pass runs from the top down and marks the windows that still show; the second
 * paints those from the bottom up, so each one lands on what is already drawn. A gap in the
 * coverage or a window that cannot be read ends the work with a null image, never a partly filled
 * one.
 */
#include "platform/CompositedGrab.h"

#include "platform/TopLevelWindows.h"
#include "platform/X11Connection.h"

#include <QPainter>
#include <QRegion>

#include <xcb/composite.h>

#include <vector>

namespace {
// The viewable windows just below the root that show inside area, bottom to top.
std::vector<TopLevelWindow> layersWithin(xcb_connection_t *c, xcb_window_t root, const QRect &area,
                                         xcb_window_t leftOut)
{
    std::vector<TopLevelWindow> layers;
    for (const TopLevelWindow &window : viewableTopLevels(c, root)) {
        if (window.window != leftOut && window.frame.intersects(area))
            layers.push_back(window);
    }
    return layers;
}

// Whether the server hands out images of this depth as 32-bit pixels in the order Qt reads.
bool readable(const xcb_setup_t *setup, uint8_t depth)
{
    if (depth != 24 && depth != 32)
        return false;
    if (setup->image_byte_order != XCB_IMAGE_ORDER_LSB_FIRST)
        return false;
    // The format must give 32 bits per pixel with rows padded to 32 bits: a row then takes exactly
    // width * 4 bytes, the stride pixmapPart() assumes.
    for (auto it = xcb_setup_pixmap_formats_iterator(setup); it.rem; xcb_format_next(&it)) {
        if (it.data->depth == depth)
            return it.data->bits_per_pixel == 32 && it.data->scanline_pad == 32;
    }
    return false;
}

// The part of a window's pixmap that lies in part (root pixels); null when it cannot be read.
QImage pixmapPart(xcb_connection_t *c, const TopLevelWindow &layer, const QRect &part)
{
    const xcb_pixmap_t pixmap = xcb_generate_id(c);
    const auto named = ownReply(
        xcb_request_check(c, xcb_composite_name_window_pixmap_checked(c, layer.window, pixmap)));
    // The checked request yields an error or nothing, so a non-null result means the pixmap was
    // never named and there is nothing to free.
    if (named)
        return {};
    // Root coordinates become pixmap coordinates by taking off the frame's corner: a part at x 100
    // of a frame at x 80 is read from column 20.
    const auto reply = ownReply(xcb_get_image_reply(
        c,
        xcb_get_image(c, XCB_IMAGE_FORMAT_Z_PIXMAP, pixmap, int16_t(part.x() - layer.frame.x()),
                      int16_t(part.y() - layer.frame.y()), uint16_t(part.width()),
                      uint16_t(part.height()), ~0u),
        nullptr));
    xcb_free_pixmap(c, pixmap);
    if (!reply || xcb_get_image_data_length(reply.get()) < part.width() * part.height() * 4)
        return {};
    // Depth 32 holds premultiplied alpha; in depth 24 the fourth byte means nothing.
    const QImage view(
        xcb_get_image_data(reply.get()), part.width(), part.height(), part.width() * 4,
        layer.depth == 32 ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32);
    // The view only borrows the reply's memory, which goes away on return, so the pixels must be
    // copied.
    return view.copy();
}
} // namespace

namespace CompositedGrab {

QImage beneath(const QRect &area, uint32_t leftOut)
{
    xcb_connection_t *c = X11Connection::connection();
    const xcb_screen_t *screen = X11Connection::defaultScreen();
    if (!c || !screen || area.isEmpty())
        return {};
    const xcb_query_extension_reply_t *composite = xcb_get_extension_data(c, &xcb_composite_id);
    if (!composite || !composite->present)
        return {};
    const std::vector<TopLevelWindow> layers = layersWithin(c, screen->root, area, leftOut);
    QRegion covered;
    for (const TopLevelWindow &layer : layers)
        covered += layer.frame.intersected(area);
    // For an area 100 pixels wide, windows over columns 0–59 and 50–99 leave nothing uncovered;
    // windows over 0–49 and 60–99 leave a strip of ten columns, and the result is null.
    if (!(QRegion(area) - covered).isEmpty())
        return {};

    // A window hidden beneath opaque ones above it is not read.
    std::vector<bool> shows(layers.size());
    QRegion opaqueAbove;
    for (size_t i = layers.size(); i-- > 0;) {
        const QRect part = layers[i].frame.intersected(area);
        shows[i] = !(QRegion(part) - opaqueAbove).isEmpty();
        // Only windows without an alpha channel hide what is below them; under a depth 32 window
        // the layers are still needed for blending.
        if (layers[i].depth != 32)
            opaqueAbove += part;
    }

    QImage image(area.size(), QImage::Format_RGB32);
    image.fill(Qt::black);
    QPainter painter(&image);
    const xcb_setup_t *setup = xcb_get_setup(c);
    for (size_t i = 0; i < layers.size(); ++i) {
        const TopLevelWindow &layer = layers[i];
        if (!shows[i])
            continue;
        const QRect part = layer.frame.intersected(area);
        // Checked only for windows that show, so a fully hidden one of an unusual depth does not
        // spoil the image.
        if (!readable(setup, layer.depth))
            return {};
        const QImage pixels = pixmapPart(c, layer, part);
        if (pixels.isNull())
            return {};
        painter.setCompositionMode(layer.depth == 32 ? QPainter::CompositionMode_SourceOver
                                                     : QPainter::CompositionMode_Source);
        painter.drawImage(part.topLeft() - area.topLeft(), pixels);
    }
    return image;
}

} // namespace CompositedGrab
