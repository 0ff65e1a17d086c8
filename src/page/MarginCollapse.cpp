// The collapsing of a styled page's vertical margins, in one walk over its
// tree: the margins met since the last thing that takes height make one
// gap, placed when something next takes height or a padding separates them.

#include "page/MarginCollapse.h"

#include "page/HtmlTree.h"
#include "page/PageStyles.h"
#include "page/TagTraits.h"

#include <algorithm>
#include <vector>

namespace
{
// Whether nothing inside the element takes height in a browser: a box of
// no height, as clearing boxes are, lets the margins around it meet.
bool HoldsNoHeight(const ElementStyle& style)
{
    return style.height == 0;
}

// Whether the margins inside the element are kept apart from its own at its
// top and bottom: by padding, or a box that lays out its content on its own
// (a table, a cell, a float).
bool KeepsMarginsApart(const ElementStyle& style, bool top)
{
    using Display = ElementStyle::Display;
    return (top ? style.paddingTop : style.paddingBottom) > 0 ||
           (top ? style.borderTop : style.borderBottom).width > 0 ||
           style.display == Display::Table || style.display == Display::TableCell ||
           style.floating != ElementStyle::Float::None;
}

// Tags that take height of their own, whatever they hold.
bool TakesHeight(GumboTag tag)
{
    return tag == GUMBO_TAG_IMG || tag == GUMBO_TAG_BR || tag == GUMBO_TAG_HR;
}
}

struct MarginCollapse::Walk
{
    struct Open
    {
        const GumboNode* node;
        const ElementStyle* style;
        bool carries;
    };

    explicit Walk(std::unordered_map<const GumboNode*, Gaps>& gaps) : gaps(gaps) {}

    void Meet(int margin)
    {
        positive = std::max(positive, margin);
        negative = std::min(negative, margin);
    }

    // Places the margins met as one gap. The first gap of the page is left
    // out: the view's own border stands in for it, as for the BODY's margin.
    void Place()
    {
        const int gap = positive + negative; // no overflow: one is >= 0, the other <= 0
        positive = negative = 0;
        if (gap > 0 && started)
            PlaceGap(gap);
        started = true;
        placedDepth = open.size();
        lastClosed = nullptr;
    }

    // Places the gap above the outermost carrier opened since the last
    // gap, or below the last one closed since: the one of the two that
    // paints no background, as the gap lies outside both.
    void PlaceGap(int gap)
    {
        const Open* opened = nullptr;
        for (std::size_t at = placedDepth; at < open.size() && !opened; ++at)
            if (open[at].carries)
                opened = &open[at];
        if (opened && (!lastClosed || lastClosed->style->background != ElementStyle::transparent))
            gaps[opened->node].above = gap;
        else if (lastClosed)
            gaps[lastClosed->node].below = gap;
    }

    void TakeHeight()
    {
        if (noHeight == 0)
            Place();
    }

    // The margins met before a float and those after it meet as if it
    // were not there: a float is out of the flow, its own margins and
    // those inside it meet nothing outside.
    struct Flow
    {
        int positive, negative;
        bool started;
        std::size_t placedDepth;
        Open closed;
        bool closedSince;
    };

    static bool Floats(const ElementStyle& style)
    {
        return style.floating != ElementStyle::Float::None;
    }

    void EnterFloat()
    {
        flows.push_back({positive, negative, started, placedDepth, closed, lastClosed != nullptr});
        positive = negative = 0;
        started = true;
        placedDepth = open.size();
        lastClosed = nullptr;
    }

    void LeaveFloat()
    {
        Place();
        const Flow flow = flows.back();
        flows.pop_back();
        positive = flow.positive;
        negative = flow.negative;
        started = flow.started;
        placedDepth = std::min(flow.placedDepth, open.size());
        closed = flow.closed;
        lastClosed = flow.closedSince ? &closed : nullptr;
    }

    void Enter(const GumboNode& node, const ElementStyle& style, GumboTag tag)
    {
        if (Floats(style))
            EnterFloat();
        Meet(style.marginTop);
        open.push_back({&node, &style, CarriesGaps(tag, style)});
        if (KeepsMarginsApart(style, true))
            Place();
        noHeight += HoldsNoHeight(style);
        preformatted += style.Preformatted();
    }

    void Leave()
    {
        const Open left = open.back();
        open.pop_back();
        placedDepth = std::min(placedDepth, open.size());
        noHeight -= HoldsNoHeight(*left.style);
        preformatted -= left.style->Preformatted();
        if (KeepsMarginsApart(*left.style, false))
            Place();
        Meet(left.style->marginBottom);
        if (left.carries)
        {
            closed = left;
            lastClosed = &closed;
        }
        if (Floats(*left.style))
            LeaveFloat();
    }

    std::unordered_map<const GumboNode*, Gaps>& gaps;
    std::vector<Open> open;      // the blocks open
    std::size_t placedDepth = 0; // the blocks open when a gap was last placed
    Open closed{};
    const Open* lastClosed = nullptr; // the outermost carrier closed since
    int positive = 0, negative = 0;   // the margins met since
    bool started = false;
    int noHeight = 0;        // blocks of no height open
    int preformatted = 0;    // elements of preformatted text open
    std::vector<Flow> flows; // the flows around the floats open
};

MarginCollapse::MarginCollapse(const GumboNode& body, const PageStyles& styles)
{
    Walk walk(m_gaps);
    std::vector<bool> entered; // of each element open in the tree: whether it was a block
    auto enter = [&](const GumboNode& node, int depth) {
        if (depth == 0)
            return TreeVisit::Children;
        if (node.type == GUMBO_NODE_TEXT || node.type == GUMBO_NODE_CDATA ||
            node.type == GUMBO_NODE_WHITESPACE)
        {
            // White space between blocks takes no height, but a line of
            // preformatted text does.
            if (node.type != GUMBO_NODE_WHITESPACE || walk.preformatted > 0)
                walk.TakeHeight();
            return TreeVisit::SkipChildren;
        }
        if (node.type != GUMBO_NODE_ELEMENT)
            return TreeVisit::SkipChildren;
        const bool html = node.v.element.tag_namespace == GUMBO_NAMESPACE_HTML;
        const GumboTag tag = html ? node.v.element.tag : GUMBO_TAG_UNKNOWN;
        const ElementStyle* style = styles.Of(node);
        if (node.v.element.tag_namespace == GUMBO_NAMESPACE_SVG)
        {
            walk.TakeHeight();
            return TreeVisit::SkipChildren;
        }
        if ((html && TagTraits::LeftOut(tag, styles.Authored())) ||
            (style && (style->display == ElementStyle::Display::None || style->hidden)))
            return TreeVisit::SkipChildren;
        const bool block = style && style->display != ElementStyle::Display::Inline;
        if (block)
            walk.Enter(node, *style, tag);
        if (TakesHeight(tag))
            walk.TakeHeight();
        entered.push_back(block);
        return TreeVisit::Children;
    };
    auto leave = [&](const GumboNode&, int depth) {
        if (depth == 0)
            return;
        if (entered.back())
            walk.Leave();
        entered.pop_back();
    };
    HtmlTree::Walk(body, enter, leave);
}

MarginCollapse::Gaps MarginCollapse::Of(const GumboNode& element) const
{
    const auto found = m_gaps.find(&element);
    return found == m_gaps.end() ? Gaps{} : found->second;
}

bool MarginCollapse::CarriesGaps(GumboTag tag, const ElementStyle& style)
{
    if (style.display != ElementStyle::Display::Block)
        return false;
    switch (tag)
    {
    case GUMBO_TAG_A:
    case GUMBO_TAG_MAP:
    case GUMBO_TAG_AREA:
    case GUMBO_TAG_IMG:
    case GUMBO_TAG_BR:
    case GUMBO_TAG_WBR:
    case GUMBO_TAG_Q:
    case GUMBO_TAG_FONT:
    case GUMBO_TAG_LI:
    case GUMBO_TAG_DT:
    case GUMBO_TAG_DD:
    case GUMBO_TAG_TABLE:
    case GUMBO_TAG_TR:
    case GUMBO_TAG_TD:
    case GUMBO_TAG_TH:
    case GUMBO_TAG_CAPTION:
    case GUMBO_TAG_TBODY:
    case GUMBO_TAG_THEAD:
    case GUMBO_TAG_TFOOT:
        return false;
    default:
        return TagTraits::Has(tag, TagTrait::BlockBox) || !TagTraits::ViewName(tag);
    }
}
