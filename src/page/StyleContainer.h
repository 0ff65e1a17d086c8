// What the CSS engine (litehtml) asks of the program while it computes a
// page's styles: fonts, the screen it is for, and the stylesheets a
// stylesheet imports. Nothing is drawn, so drawing is left empty.
#pragma once

#include <functional>
#include <litehtml/litehtml.h>
#include <optional>
#include <string>

class StyleContainer : public litehtml::document_container
{
public:
    // A stylesheet's text, and where it is, which its own imports and URLs
    // are relative to.
    struct Stylesheet
    {
        std::string text;
        std::string location;
    };
    // Gives the stylesheet that url names, relative to the document or
    // stylesheet at baseUrl, or nothing when it can't be had; line is that of
    // the page's LINK or STYLE element that asks for it, itself or by imports.
    using StylesheetLoader = std::function<std::optional<Stylesheet>(
        const std::string& url, const std::string& baseUrl, unsigned line)>;

    // The styles are computed for a screen viewWidth pixels wide.
    StyleContainer(int viewWidth, StylesheetLoader loader);
    virtual ~StyleContainer() = default;

    // The stylesheet as the engine can be given it, or nothing. A comment
    // left open at the end is closed, as CSS ends it there: the engine's
    // parser would loop for ever on it. A sheet with a selector of kilobytes
    // (no real one comes near) is refused: the parser copies a selector once
    // for every part of it, which costs gigabytes. The stretches that end at
    // a "{" are measured, which hold the selectors whatever else the text is.
    // So is the work of reading its selectors, which grows with the square
    // of a selector's parts and with the "}" before a rule (SelectorWork).
    static std::optional<std::string> Parseable(std::string text);

    // The line of the page's element whose stylesheets are read next.
    void SetAskingLine(unsigned line) { m_askingLine = line; }

    // The text of a stylesheet linked from the page, counted against the
    // same bounds as an imported one.
    std::optional<Stylesheet> LoadStylesheet(const std::string& url, const std::string& baseUrl);

    litehtml::uint_ptr create_font(const litehtml::tchar_t* faceName, int size, int weight,
                                   litehtml::font_style italic, unsigned int decoration,
                                   litehtml::font_metrics* fm) override;
    void delete_font(litehtml::uint_ptr) override {}
    int text_width(const litehtml::tchar_t* text, litehtml::uint_ptr font) override;
    void draw_text(litehtml::uint_ptr, const litehtml::tchar_t*, litehtml::uint_ptr,
                   litehtml::web_color, const litehtml::position&) override
    {
    }
    int pt_to_px(int pt) const override;
    int get_default_font_size() const override;
    const litehtml::tchar_t* get_default_font_name() const override;
    void draw_list_marker(litehtml::uint_ptr, const litehtml::list_marker&) override {}
    void load_image(const litehtml::tchar_t*, const litehtml::tchar_t*, bool) override {}
    void get_image_size(const litehtml::tchar_t*, const litehtml::tchar_t*,
                        litehtml::size& size) override;
    void draw_background(litehtml::uint_ptr, const litehtml::background_paint&) override {}
    void draw_borders(litehtml::uint_ptr, const litehtml::borders&, const litehtml::position&,
                      bool) override
    {
    }
    void set_caption(const litehtml::tchar_t*) override {}
    void set_base_url(const litehtml::tchar_t*) override {}
    void link(const std::shared_ptr<litehtml::document>&, const litehtml::element::ptr&) override {}
    void on_anchor_click(const litehtml::tchar_t*, const litehtml::element::ptr&) override {}
    void set_cursor(const litehtml::tchar_t*) override {}
    void transform_text(litehtml::tstring&, litehtml::text_transform) override {}
    void import_css(litehtml::tstring& text, const litehtml::tstring& url,
                    litehtml::tstring& baseUrl) override;
    void set_clip(const litehtml::position&, const litehtml::border_radiuses&, bool, bool) override
    {
    }
    void del_clip() override {}
    void get_client_rect(litehtml::position& client) const override;
    std::shared_ptr<litehtml::element>
    create_element(const litehtml::tchar_t*, const litehtml::string_map&,
                   const std::shared_ptr<litehtml::document>&) override
    {
        return nullptr;
    }
    void get_media_features(litehtml::media_features& media) const override;
    void get_language(litehtml::tstring& language, litehtml::tstring& culture) const override;

private:
    int m_viewWidth;
    StylesheetLoader m_loader;
    int m_loads = 0;
    unsigned m_askingLine = 0;
    std::size_t m_loadedBytes = 0;
};
