// A stylesheet's selectors, indexed for matching: each element is tried only
// against the selectors whose last part could name it (by its id, a class or
// its tag) and whose ancestors it could have, where the engine's own pass
// tries every selector on every element. Matching itself is the engine's.
#pragma once

#include <cstddef>
#include <cstdint>
#include <litehtml/litehtml.h>
#include <string>
#include <unordered_map>
#include <vector>

// The tags, ids and classes of an element's ancestors, each one bit of 256:
// a selector that needs an ancestor that no bit says is there can't match.
// Browsers filter so too.
struct AncestorFilter
{
    std::uint64_t bits[4] = {};

    void Add(const std::string& key);
    // Adds the element's tag, id and classes.
    void AddElement(const litehtml::element& element);
    bool Holds(const AncestorFilter& needed) const;
};

class SelectorIndex
{
public:
    // Elements in a list longer than this aren't matched against structural
    // pseudo-classes (:first-child, :nth-child...): the engine counts the
    // siblings for each, which costs the square of the list's length.
    static constexpr std::size_t maxMatchedSiblings = 256;

    // The stylesheet's declarations are parsed once here, for root's
    // document.
    SelectorIndex(const litehtml::css& stylesheet, const litehtml::element& root);

    // Merges into cascaded, in the stylesheet's order of precedence, the
    // declarations of every selector that matches the element in the page's
    // resting state (no :hover); what ::before and ::after generate isn't
    // shown. crowded: whether the element or an ancestor is in a long list.
    void Match(litehtml::element& element, bool crowded, const AncestorFilter& ancestors,
               litehtml::style& cascaded) const;

private:
    struct Entry
    {
        const litehtml::css_selector* selector;
        litehtml::style declarations;
        AncestorFilter ancestors;
        bool structural;
    };

    void Add(const std::unordered_map<std::string, std::vector<int>>& index, const std::string& key,
             std::vector<int>& candidates) const;

    std::vector<Entry> m_entries;
    std::unordered_map<std::string, std::vector<int>> m_byId, m_byClass, m_byTag;
    std::vector<int> m_universal;
};
