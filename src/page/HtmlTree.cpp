// Parsing a page with gumbo, and freeing its tree without recursion.

#include "page/HtmlTree.h"

#include <cstddef>
#include <cstdlib>
#include <utility>

namespace
{
// The time the parser is given: a second, and a second more for every 4 MiB,
// several times what the largest real pages take.
constexpr std::chrono::milliseconds baseParseTime{1000};
constexpr std::size_t bytesPerParseMillisecond = 4096;

std::chrono::steady_clock::duration ParseTime(std::size_t bytes)
{
    return baseParseTime + std::chrono::milliseconds(bytes / bytesPerParseMillisecond);
}

// How often an allocation looks at the clock.
constexpr unsigned allocationsPerLook = 1024;
}

HtmlTree::HtmlTree(std::string utf8) : m_text(std::move(utf8))
{
    std::size_t length = m_text.size();
    while (!Parse(length))
    {
        FreeBlocks();
        m_cut = true;
        // Cut at the start of a character.
        length /= 4;
        while (length > 0 && (static_cast<unsigned char>(m_text[length]) & 0xC0) == 0x80)
            --length;
    }
}

HtmlTree::~HtmlTree()
{
    FreeBlocks();
}

bool HtmlTree::Parse(std::size_t length)
{
    GumboOptions options = kGumboDefaultOptions;
    options.allocator = &HtmlTree::Allocate;
    options.deallocator = &HtmlTree::Release;
    options.userdata = this;
    // The parse errors are of no use here, and a broken page has one for
    // nearly every tag.
    options.max_errors = 0;
    m_deadline = std::chrono::steady_clock::now() + ParseTime(length);
    m_allocations = 0;
    // The parser can't be stopped otherwise: its allocator leaves it with
    // longjmp when the time is up. Every block it holds is in the list, and
    // nothing between here and the allocator has a destructor to run.
    if (setjmp(m_timeUp) != 0)
        return false;
    m_output = gumbo_parse_with_options(&options, m_text.data(), length);
    return true;
}

void HtmlTree::FreeBlocks()
{
    while (m_blocks)
    {
        Block* next = m_blocks->next;
        std::free(m_blocks);
        m_blocks = next;
    }
    m_output = nullptr;
}

const GumboNode* HtmlTree::FirstChild(const GumboNode& parent, GumboTag tag)
{
    if (parent.type != GUMBO_NODE_ELEMENT)
        return nullptr;
    const GumboVector& children = parent.v.element.children;
    for (unsigned i = 0; i < children.length; ++i)
    {
        const auto* child = static_cast<const GumboNode*>(children.data[i]);
        if (child->type == GUMBO_NODE_ELEMENT && child->v.element.tag == tag)
            return child;
    }
    return nullptr;
}

const char* HtmlTree::Attribute(const GumboNode& element, const char* name)
{
    if (element.type != GUMBO_NODE_ELEMENT)
        return nullptr;
    const GumboAttribute* attribute = gumbo_get_attribute(&element.v.element.attributes, name);
    return attribute ? attribute->value : nullptr;
}

std::string HtmlTree::TextOf(const GumboNode& node)
{
    std::string text;
    Walk(node, [&text](const GumboNode& part, int) {
        if (part.type == GUMBO_NODE_TEXT || part.type == GUMBO_NODE_WHITESPACE)
            text += part.v.text.text;
        return part.type == GUMBO_NODE_ELEMENT ? TreeVisit::Children : TreeVisit::SkipChildren;
    });
    return text;
}

void* HtmlTree::Allocate(void* tree, std::size_t size)
{
    auto* self = static_cast<HtmlTree*>(tree);
    if (++self->m_allocations % allocationsPerLook == 0 &&
        std::chrono::steady_clock::now() > self->m_deadline)
        std::longjmp(self->m_timeUp, 1);
    auto* block = static_cast<Block*>(std::malloc(offsetof(Block, data) + size));
    // The parser has no way to fail an allocation, and pages are bounded in
    // size far below what would exhaust memory.
    if (!block)
        std::abort();
    block->previous = nullptr;
    block->next = self->m_blocks;
    if (self->m_blocks)
        self->m_blocks->previous = block;
    self->m_blocks = block;
    return block->data;
}

void HtmlTree::Release(void* tree, void* pointer)
{
    if (!pointer)
        return;
    auto* self = static_cast<HtmlTree*>(tree);
    auto* block =
        reinterpret_cast<Block*>(static_cast<unsigned char*>(pointer) - offsetof(Block, data));
    if (block->previous)
        block->previous->next = block->next;
    else
        self->m_blocks = block->next;
    if (block->next)
        block->next->previous = block->previous;
    std::free(block);
}
