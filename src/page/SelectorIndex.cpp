// Indexing selectors by their last part and their ancestors.

#include "page/SelectorIndex.h"

#include "page/ReadableDeclarations.h"

#include <algorithm>
#include <cstring>
#include <functional>

namespace
{
// Bytes outside A to Z, those of UTF-8 sequences among them, stay as they are whatever the locale.
char AsciiLower(char c)
{
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// The key with its ASCII letters in lower case, after its mark ('#', '.' or
// '<'), as the engine compares ids and classes.
std::string Key(char mark, const char* text, std::size_t length)
{
    std::string key(1, mark);
    key.reserve(length + 1);
    for (std::size_t i = 0; i < length; ++i)
        key += AsciiLower(text[i]);
    return key;
}

std::string Key(char mark, const std::string& text)
{
    return Key(mark, text.data(), text.size());
}

// Calls visit with the start and length of each class of a class attribute.
template <typename Visit>
void ForEachClass(const char* classes, Visit visit)
{
    const std::size_t size = std::strlen(classes);
    std::size_t start = 0;
    while (start < size)
    {
        // strcspn also stops at the terminating null, so the last class ends at size. For "a  b"
        // the pieces are 0 to 1, an empty one at 2 that the next test drops, and 3 to 4; start
        // then becomes 5, past the size of 4, which is why the loop tests with less-than.
        const std::size_t end = start + std::strcspn(classes + start, " \t\n\r\f");
        if (end > start)
            visit(classes + start, end - start);
        start = end + 1;
    }
}

// Whether any part of the selector depends on an element's place among its
// siblings.
bool IsStructural(const litehtml::css_selector& selector)
{
    // The chain runs from the selector's last part through m_left to its first, so a condition on
    // an ancestor counts as much as one on the element itself.
    for (const litehtml::css_selector* part = &selector; part; part = part->m_left.get())
    {
        // The names are sought anywhere in the value, so "child" covers first-child and
        // nth-last-child(2) alike, and also a not(:first-child) that holds one in its parentheses.
        for (const litehtml::css_attribute_selector& condition : part->m_right.m_attrs)
            if (condition.condition == litehtml::select_pseudo_class &&
                (condition.val.find("child") != std::string::npos ||
                 condition.val.find("of-type") != std::string::npos ||
                 condition.val.find("empty") != std::string::npos))
                return true;
        if (part->m_combinator == litehtml::combinator_adjacent_sibling ||
            part->m_combinator == litehtml::combinator_general_sibling)
            return true;
    }
    return false;
}

// Whether any part of the selector has a pseudo-class with parentheses
// other than :lang(), whose content may test anything.
bool LooksInside(const litehtml::css_selector& selector)
{
    // rfind from position 0 tests only whether the value starts with "lang(".
    for (const litehtml::css_selector* part = &selector; part; part = part->m_left.get())
        for (const litehtml::css_attribute_selector& condition : part->m_right.m_attrs)
            if (condition.condition == litehtml::select_pseudo_class &&
                condition.val.find('(') != std::string::npos &&
                condition.val.rfind("lang(", 0) != 0)
                return true;
    return false;
}

// The ancestors that a selector needs: the parts left of its last, as long
// as each stands to the next as an ancestor.
AncestorFilter NeededAncestors(const litehtml::css_selector& selector)
{
    // A key may be added only if every match must have it. One too few merely costs a needless try
    // of the selector, but one too many would make Match skip elements that it fits.
    AncestorFilter needed;
    for (const litehtml::css_selector* part = &selector; part->m_left; part = part->m_left.get())
    {
        // The combinator of a part links it to the part on its left. "nav ul > li" needs ul and
        // nav; "nav ul > li + li" stops at once and needs nothing, since the li on the left is a
        // sibling, not an ancestor.
        if (part->m_combinator != litehtml::combinator_descendant &&
            part->m_combinator != litehtml::combinator_child)
            break;
        const litehtml::css_element_selector& ancestor = part->m_left->m_right;
        if (!ancestor.m_tag.empty() && ancestor.m_tag != "*")
            needed.Add(Key('<', ancestor.m_tag));
        for (const litehtml::css_attribute_selector& condition : ancestor.m_attrs)
        {
            // Only an equality test names a definite key; other tests on an attribute add nothing
            // to the filter.
            if (condition.condition != litehtml::select_equal)
                continue;
            if (condition.attribute == "id")
                needed.Add(Key('#', condition.val));
            else if (condition.attribute == "class")
                for (const std::string& name : condition.class_val)
                    needed.Add(Key('.', name));
        }
    }
    return needed;
}
}

// The remainder by 4 picks the word and the quotient the bit in it: a hash of 1234 sets bit 52 of
// bits[2], as 1234 % 4 is 2 and 308 % 64 is 52. Two keys may share a bit, so a set bit means
// "perhaps there" and a clear one "surely not".
void AncestorFilter::Add(const std::string& key)
{
    const std::size_t hash = std::hash<std::string>()(key);
    bits[hash % 4] |= std::uint64_t(1) << (hash / 4 % 64);
}

// The marks and lower case must stay the same as in NeededAncestors, or the two filters' bits no
// longer correspond. Nothing here clears a bit, so a filter that has taken in an element can't
// give it up again.
void AncestorFilter::AddElement(const litehtml::element& element)
{
    const char* tag = element.get_tagName();
    Add(Key('<', tag, std::strlen(tag)));
    if (const char* id = element.get_attr("id"))
        Add(Key('#', id, std::strlen(id)));
    if (const char* classes = element.get_attr("class"))
        ForEachClass(classes,
                     [this](const char* name, std::size_t length) { Add(Key('.', name, length)); });
}

// Every needed bit must be set here; a selector that needs no ancestor passes with any filter.
bool AncestorFilter::Holds(const AncestorFilter& needed) const
{
    for (int i = 0; i < 4; ++i)
        if ((bits[i] & needed.bits[i]) != needed.bits[i])
            return false;
    return true;
}

// An entry's place equals its selector's place in the stylesheet, and the lists store these places
// as numbers. The entries point to the stylesheet's own selectors, so the stylesheet must outlive
// the index.
SelectorIndex::SelectorIndex(const litehtml::css& stylesheet, const litehtml::element& root)
{
    const litehtml::css_selector::vector& selectors = stylesheet.selectors();
    m_entries.reserve(selectors.size());
    for (int i = 0; i < static_cast<int>(selectors.size()); ++i)
    {
        const litehtml::css_selector& selector = *selectors[i];
        const bool structural = IsStructural(selector);
        Entry entry{&selector,
                    {},
                    NeededAncestors(selector),
                    structural,
                    !structural && !LooksInside(selector)};
        AddReadableDeclarations(entry.declarations, selector.m_style.c_str(), &root);
        m_entries.push_back(std::move(entry));

        const litehtml::css_element_selector& last = selector.m_right;
        const litehtml::css_attribute_selector* key = nullptr;
        // An id ends the search and wins over any class; among several class conditions the last
        // is kept. So "li.note#top" is filed under "#top", "li.note" under ".note", "li" under
        // "<li", and "*" or "[href]" with the universal ones.
        for (const litehtml::css_attribute_selector& condition : last.m_attrs)
            if (condition.condition == litehtml::select_equal &&
                (condition.attribute == "id" ||
                 (condition.attribute == "class" && !condition.class_val.empty())))
            {
                key = &condition;
                if (condition.attribute == "id")
                    break;
            }
        // Each selector goes into one list only. One of its classes is enough as the key, since an
        // element must have them all to match, and the engine still tests the rest.
        if (key && key->attribute == "id")
            m_byId[Key('#', key->val)].push_back(i);
        else if (key)
            m_byClass[Key('.', key->class_val.front())].push_back(i);
        else if (!last.m_tag.empty() && last.m_tag != "*")
            m_byTag[Key('<', last.m_tag)].push_back(i);
        else
            m_universal.push_back(i);
    }
}

// The key is built in the state's own string, so its memory serves again from one lookup to the
// next.
void SelectorIndex::Add(const Index& index, char mark, const char* key, std::size_t length,
                        MatchState& state)
{
    if (index.empty())
        return;
    state.key.assign(1, mark);
    for (std::size_t i = 0; i < length; ++i)
        state.key += AsciiLower(key[i]);
    const auto found = index.find(state.key);
    if (found != index.end())
        state.candidates.insert(state.candidates.end(), found->second.begin(), found->second.end());
}

bool SelectorIndex::Gather(const litehtml::element& element, MatchState& state) const
{
    std::vector<int>& candidates = state.candidates;
    // This replaces what the element before left in the state.
    candidates.assign(m_universal.begin(), m_universal.end());
    const char* tag = element.get_tagName();
    Add(m_byTag, '<', tag, std::strlen(tag), state);
    if (const char* id = element.get_attr("id"))
        Add(m_byId, '#', id, std::strlen(id), state);
    if (const char* classes = element.get_attr("class"))
        ForEachClass(classes, [&](const char* name, std::size_t length) {
            Add(m_byClass, '.', name, length, state);
        });
    // The candidates come list by list, so sorting brings back the stylesheet's order, which Match
    // relies on. It also puts equal numbers side by side for unique: class="a a" gathers the same
    // selectors twice.
    std::sort(candidates.begin(), candidates.end());
    candidates.erase(std::unique(candidates.begin(), candidates.end()), candidates.end());
    // The answer covers every candidate, even those that Match later turns down, and is true when
    // there are none.
    return std::all_of(candidates.begin(), candidates.end(),
                       [this](int i) { return m_entries[i].alike; });
}

// The places come out ascending and without repeats, as from Gather, so Match can take either
// state.
void SelectorIndex::GatherEvery(MatchState& state) const
{
    state.candidates.resize(m_entries.size());
    for (std::size_t i = 0; i < m_entries.size(); ++i)
        state.candidates[i] = static_cast<int>(i);
}

// The state must have been filled for this same element, and the filter must hold its ancestors'
// keys: a missing one would drop selectors that match.
void SelectorIndex::Match(litehtml::element& element, bool crowded, const AncestorFilter& ancestors,
                          litehtml::style& cascaded, PseudoElementStyles& pseudo,
                          const MatchState& state) const
{
    for (int i : state.candidates)
    {
        const Entry& entry = m_entries[i];
        // These tests are cheap and spare the engine's select, which walks the tree. A structural
        // selector is skipped outright for a crowded element, even if it would match.
        if (!entry.selector->is_media_valid() || (entry.structural && crowded) ||
            !ancestors.Holds(entry.ancestors))
            continue;
        const int match = element.select(*entry.selector, true);
        if (match == litehtml::select_no_match)
            continue;
        // The result is a set of flags, so the pseudo-element ones are tested first: otherwise
        // declarations meant for ::before or ::after would land on the element itself.
        if (match & litehtml::select_match_with_after)
            pseudo.after.combine(entry.declarations);
        else if (match & litehtml::select_match_with_before)
            pseudo.before.combine(entry.declarations);
        else
            cascaded.combine(entry.declarations);
    }
}

// This asks the selectors alone, whether or not any element of the page matches them. The media
// query is tested at each call, so the answer follows its present state.
bool SelectorIndex::Declares(std::initializer_list<const char*> properties) const
{
    for (const Entry& entry : m_entries)
        if (entry.selector->is_media_valid())
            for (const char* property : properties)
                if (entry.declarations.get_property(property))
                    return true;
    return false;
}

// Parts to the left count too, since an ancestor's attribute can decide a match. Names already in
// the list aren't added again, so one list can collect from several stylesheets.
void SelectorIndex::AttributesNamed(const litehtml::css& stylesheet,
                                    std::vector<std::string>& names)
{
    for (const litehtml::css_selector::ptr& selector : stylesheet.selectors())
        for (const litehtml::css_selector* part = selector.get(); part; part = part->m_left.get())
            for (const litehtml::css_attribute_selector& condition : part->m_right.m_attrs)
                if (condition.condition != litehtml::select_pseudo_class &&
                    condition.condition != litehtml::select_pseudo_element &&
                    condition.attribute != "id" && condition.attribute != "class" &&
                    std::find(names.begin(), names.end(), condition.attribute) == names.end())
                    names.push_back(condition.attribute);
}
