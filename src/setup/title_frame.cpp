// The full-screen frame that shows the title picture tiled in its own palette.
#include "setup/gtk_ui.h"
#include "setup/texts.h"

namespace setup::gtk {
namespace {

// Renders the tiled title into a cairo surface once and then answers each draw signal by painting
// that finished surface. makeTitleFrame gets the surface from titleSurface and hands it to this
// handler as user data. Returning TRUE ends the handling of the draw signal here.
gboolean paintTitle(GtkWidget*, cairo_t* cr, gpointer surface) {
    cairo_set_source_surface(cr, static_cast<cairo_surface_t*>(surface), 0, 0);
    cairo_paint(cr);
    return TRUE;
}

}  // namespace

cairo_surface_t* titleSurface(const TitlePicture& picture, int width, int height) {
    const std::vector<uint8_t> screen = tileTitle(picture, width, height);
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, height);
    cairo_surface_flush(surface);
    unsigned char* data = cairo_image_surface_get_data(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    for (int y = 0; y < height; ++y) {
        // Rows start at multiples of cairo's stride, which is in bytes and may exceed four times
        // the width.
        auto* row = reinterpret_cast<uint32_t*>(data + size_t(y) * size_t(stride));
        for (int x = 0; x < width; ++x) {
            const Rgb c = picture.palette[screen[size_t(y) * size_t(width) + size_t(x)]];
            // An RGB24 pixel is a native 32-bit word with an unused top byte: red 255, green 128,
            // blue 0 gives 0x00FF8000.
            row[x] = uint32_t(c.red) << 16 | uint32_t(c.green) << 8 | c.blue;
        }
    }
    // Cairo must be told that the pixels were written directly, or it may go on using what it had
    // cached.
    cairo_surface_mark_dirty(surface);
    return surface;
}

GtkWidget* makeTitleFrame(const TitlePicture& picture, int width, int height) {
    GtkWidget* frame = gtk_window_new(GTK_WINDOW_TOPLEVEL);
    gtk_window_set_title(GTK_WINDOW(frame), texts::kFrameTitle);
    gtk_window_set_default_size(GTK_WINDOW(frame), width, height);
    gtk_window_move(GTK_WINDOW(frame), 0, 0);
    GtkWidget* area = gtk_drawing_area_new();
    gtk_widget_set_name(area, "title");
    cairo_surface_t* surface = titleSurface(picture, width, height);
    // The signal connection owns the surface from here on: its destroy callback releases it when
    // the handler goes away with the widget, so nothing else may destroy it.
    g_signal_connect_data(area, "draw", G_CALLBACK(paintTitle), surface,
                          [](gpointer s, GClosure*) { cairo_surface_destroy(static_cast<cairo_surface_t*>(s)); },
                          GConnectFlags(0));
    gtk_container_add(GTK_CONTAINER(frame), area);
    return frame;
}

}  // namespace setup::gtk
