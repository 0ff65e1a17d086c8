// A stylesheet's selectors, indexed for matching: each element is tried only
// against the selectors whose last part could name it (by its id, a class or
// its tag) and whose ancestors it could have, where the engine's own pass
// tries every selector on every element. Matching itself is the engine's,
// which compares ids and classes without regard to case: so do the index's
// keys. The index is read-only once built, so threads may match with it at
// once, each with a MatchState of its own.
#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>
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

// What the cascade gives the ::before and ::after of an element.
struct PseudoElementStyles
{
    litehtml::style before;
    litehtml::style after;
};

// What one thread's matching reuses from element to element.
struct MatchState
{
    std::vector<int> candidates;
    std::string key;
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

    // Gathers into the state the selectors that could match the element,
    // and returns whether the element's match depends only on its own and
    // its ancestors' tags and the attributes that AttributesNamed gives:
    // whether no such selector looks at siblings or the element's place
    // among them, nor into a pseudo-class's parentheses (:not(...)). Two
    // elements alike in those then match alike.
    bool Gather(const litehtml::element& element, MatchState& state) const;
    // Gathers every selector of the stylesheet, as the engine's own pass
    // tries them, for comparing the index's matches with the engine's.
    void GatherEvery(MatchState& state) const;
    // Merges into cascaded, in the stylesheet's order of precedence, the
    // declarations of every gathered selector that matches the element in
    // the page's resting state (no :hover), and into pseudo those of the
    // selectors that match its ::before or ::after. crowded: whether the
    // element or an ancestor is in a long list.
    void Match(litehtml::element& element, bool crowded, const AncestorFilter& ancestors,
               litehtml::style& cascaded, PseudoElementStyles& pseudo,
               const MatchState& state) const;

    // Whether a selector that applies on the view's screen (its media
    // query, if any, holds) declares any of the properties.
    bool Declares(std::initializer_list<const char*> properties) const;

    // Adds to names the attributes that the stylesheet's selectors test,
    // other than id and class.
    static void AttributesNamed(const litehtml::css& stylesheet, std::vector<std::string>& names);

private:
    struct Entry
    {
        const litehtml::css_selector* selector;
        litehtml::style declarations;
        AncestorFilter ancestors;
        bool structural;
        bool alike; // it matches elements alike in Gather's sense alike
    };

    using Index = std::unordered_map<std::string, std::vector<int>>;
    // Adds the selectors filed under the key (its ASCII letters in lower
    // case) to the state's candidates.
    static void Add(const Index& index, char mark, const char* key, std::size_t length,
                    MatchState& state);

    std::vector<Entry> m_entries;
    Index m_byId, m_byClass, m_byTag;
    std::vector<int> m_universal;
};
