// Writes a parsed and styled page as markup in the dialect that the view
// draws well: the tags it knows, balanced, their attributes quoted and
// escaped, the styles it can draw expressed with them, and bounds that keep
// its layout linear and small whatever the page holds.
#pragma once

#include "page/UnbrokenRun.h"
#include "page/ViewMarkup.h"

#include <gumbo.h>
#include <set>
#include <string>
#include <vector>

class HtmlTree;
class PageStyles;
struct ViewContext;

class ViewMarkupWriter
{
public:
    ViewMarkupWriter(const HtmlTree& tree, const PageStyles& styles, const PageLimits& limits,
                     const ViewContext& target);
    ~ViewMarkupWriter();
    ViewMarkupWriter(const ViewMarkupWriter&) = delete;
    ViewMarkupWriter& operator=(const ViewMarkupWriter&) = delete;

    ViewMarkup Write();

private:
    struct Frame;
    struct Item;

    void WriteHead();
    void WriteBody();
    void Enter(const GumboNode& node);
    void Leave();
    void WriteText(const GumboNode& node);
    void WriteAnchorsOf(const GumboNode& node);
    void WriteInlinePicture(const GumboNode& svg);
    void WriteAnchor(const std::string& name);
    void WriteCaptionText(const GumboNode& table);
    void AddAttribute(std::string& tag, const char* name, const std::string& value) const;
    void CopyAttribute(std::string& tag, const GumboNode& node, const char* name) const;
    void Reached(const std::string& limit);
    void ReachedUnbrokenRun();
    std::vector<Item> ItemsOf(const GumboNode& node, Frame& frame);
    Frame& Top();

    const HtmlTree& m_tree;
    const PageStyles& m_styles;
    const PageLimits m_limits;
    const int m_viewWidth;
    const std::string m_pictureLocations; // the start of the inline pictures' locations
    ViewMarkup m_result;
    std::string& m_out;
    std::vector<Frame> m_frames;
    std::size_t m_elements = 0;
    std::set<std::string> m_faces; // the FONT faces written
    bool m_cut = false;
    UnbrokenRun m_run;
};
