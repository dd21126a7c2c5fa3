#pragma once

#include "platform/base/Numbers.h"
#include "platform/graphics/Canvas.h"

#include <litehtml/litehtml.h>

namespace platform {

/// Measures and draws for the layout library, with the app's own fonts. Only sources of this folder include
/// this file.
class PageCanvas : public litehtml::document_container {
public:
    /// What the library passes along as its device context. With a null one nothing is drawn.
    struct Target {
        Canvas& canvas;
        Matrix matrix;
    };

    /// While it is set, text is measured by a rule of thumb, without the fonts.
    bool estimatesText = false;

    virtual ~PageCanvas() = default;

    litehtml::uint_ptr create_font(const char* families, int size, int weight, litehtml::font_style,
                                   unsigned decoration, litehtml::font_metrics* metrics) override;
    void delete_font(litehtml::uint_ptr font) override;
    int text_width(const char* text, litehtml::uint_ptr font) override;
    void transform_text(std::string& text, litehtml::text_transform transform) override;
    void get_image_size(const char* source, const char* from, litehtml::size& size) override;
    void get_media_features(litehtml::media_features& media) const override;

    void draw_text(litehtml::uint_ptr target, const char* text, litehtml::uint_ptr font,
                   litehtml::web_color color, const litehtml::position& box) override;
    void draw_list_marker(litehtml::uint_ptr target, const litehtml::list_marker& marker) override;
    void draw_background(litehtml::uint_ptr target, const litehtml::background_paint& background) override;
    void draw_borders(litehtml::uint_ptr target, const litehtml::borders& borders,
                      const litehtml::position& box, bool) override;
    void set_clip(const litehtml::position& box, const litehtml::border_radiuses& radii, bool, bool) override;
    void del_clip() override;

    int pt_to_px(int points) const override { return points * 4 / 3; }
    int get_default_font_size() const override { return 16; }
    const char* get_default_font_name() const override { return "Arial"; }
    void get_language(std::string& language, std::string&) const override { language = "en"; }

    // The view finds links itself, and no element needs a class of ours.
    void on_anchor_click(const char*, const litehtml::element::ptr&) override {}
    void set_cursor(const char*) override {}
    void link(const litehtml::document::ptr&, const litehtml::element::ptr&) override {}
    litehtml::element::ptr create_element(const char*, const litehtml::string_map&,
                                          const litehtml::document::ptr&) override {
        return nullptr;
    }

protected:
    /// Null for one that has not arrived.
    virtual const Picture* pictureAt(const char* source, const char* from) const = 0;

private:
    using Drawing = std::function<void(Canvas&, const Matrix&)>;

    void drawClipped(litehtml::uint_ptr target, const Drawing& drawing, std::size_t firstClip = 0) const;

    std::vector<Path> clips;
};

} // namespace platform
