// A page parsed by the HTML5 parser (gumbo), as a browser would build its
// tree from the same bytes, broken markup included.
#pragma once

#include <chrono>
#include <csetjmp>
#include <cstddef>
#include <gumbo.h>
#include <string>
#include <vector>

// What a visitor of the tree wants after entering a node.
enum class TreeVisit
{
    Children,     // its children next, then its leaving
    SkipChildren, // neither its children nor its leaving
    Stop,         // nothing more
};

class HtmlTree
{
public:
    // Parses the page's text, in UTF-8. The tree refers to the text, which
    // the tree keeps a copy of. The parser's work on deeply nested markup
    // grows with the square of the depth, so it is given a time in
    // proportion to the text's length, and a page that takes longer is
    // parsed again from its first quarter, and so on: Cut() then tells.
    explicit HtmlTree(std::string utf8);
    ~HtmlTree();
    HtmlTree(const HtmlTree&) = delete;
    HtmlTree& operator=(const HtmlTree&) = delete;

    // The HTML element at the root of the page; the parser makes one for
    // every input, even an empty one.
    const GumboNode& Root() const { return *m_output->root; }
    // Whether only the first part of the page could be parsed in time.
    bool Cut() const { return m_cut; }

    // The first child element of parent with this tag, or null.
    static const GumboNode* FirstChild(const GumboNode& parent, GumboTag tag);
    // The value of an element's attribute, or null.
    static const char* Attribute(const GumboNode& element, const char* name);

    // Visits top and the nodes under it in document order, without
    // recursion, so that a deep tree costs heap, never stack: enter(node,
    // depth) before a node's children, depth 0 for top, and leave(node,
    // depth) after them for each node that enter asked the children of.
    template <typename Enter, typename Leave>
    static void Walk(const GumboNode& top, Enter&& enter, Leave&& leave);
    // The text of the node and the nodes under it, white space included,
    // in document order.
    static std::string TextOf(const GumboNode& node);

    template <typename Enter>
    static void Walk(const GumboNode& top, Enter&& enter)
    {
        Walk(top, enter, [](const GumboNode&, int) {});
    }

private:
    // Every block the parser holds, in a list of their own, so that the tree
    // is freed in one loop: the parser's own release walks the tree
    // recursively, and a deeply nested page would overflow the stack.
    struct Block
    {
        Block* previous;
        Block* next;
        // Keeps what follows aligned as malloc's own blocks are.
        alignas(alignof(std::max_align_t)) unsigned char data[1];
    };
    static void* Allocate(void* tree, std::size_t size);
    static void Release(void* tree, void* pointer);
    // Parses the first length bytes of the text; false when time ran out.
    bool Parse(std::size_t length);
    void FreeBlocks();

    std::string m_text;
    Block* m_blocks = nullptr;
    GumboOutput* m_output = nullptr;
    bool m_cut = false;
    std::chrono::steady_clock::time_point m_deadline;
    unsigned m_allocations = 0;
    std::jmp_buf m_timeUp;
};

template <typename Enter, typename Leave>
void HtmlTree::Walk(const GumboNode& top, Enter&& enter, Leave&& leave)
{
    struct Pending
    {
        const GumboNode* node;
        int depth;
        bool leaving;
    };
    std::vector<Pending> pending{{&top, 0, false}};
    while (!pending.empty())
    {
        const Pending next = pending.back();
        pending.pop_back();
        if (next.leaving)
        {
            leave(*next.node, next.depth);
            continue;
        }
        const TreeVisit visit = enter(*next.node, next.depth);
        if (visit == TreeVisit::Stop)
            return;
        if (visit == TreeVisit::SkipChildren)
            continue;
        pending.push_back({next.node, next.depth, true});
        if (next.node->type != GUMBO_NODE_ELEMENT && next.node->type != GUMBO_NODE_TEMPLATE)
            continue;
        const GumboVector& children = next.node->v.element.children;
        for (unsigned i = children.length; i-- > 0;)
            pending.push_back(
                {static_cast<const GumboNode*>(children.data[i]), next.depth + 1, false});
    }
}
