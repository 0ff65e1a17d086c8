// Indexing selectors by their last part and their ancestors.

#include "page/SelectorIndex.h"

#include <algorithm>
#include <functional>

namespace
{
// Calls visit with each class of a class attribute.
template <typename Visit>
void ForEachClass(const std::string& classes, Visit visit)
{
    std::size_t start = 0;
    while (start < classes.size())
    {
        const std::size_t end = std::min(classes.find_first_of(" \t\n\r\f", start), classes.size());
        if (end > start)
            visit(classes.substr(start, end - start));
        start = end + 1;
    }
}

// Whether any part of the selector depends on an element's place among its
// siblings.
bool IsStructural(const litehtml::css_selector& selector)
{
    for (const litehtml::css_selector* part = &selector; part; part = part->m_left.get())
    {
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

// The ancestors that a selector needs: the parts left of its last, as long
// as each stands to the next as an ancestor.
AncestorFilter NeededAncestors(const litehtml::css_selector& selector)
{
    AncestorFilter needed;
    for (const litehtml::css_selector* part = &selector; part->m_left; part = part->m_left.get())
    {
        if (part->m_combinator != litehtml::combinator_descendant &&
            part->m_combinator != litehtml::combinator_child)
            break;
        const litehtml::css_element_selector& ancestor = part->m_left->m_right;
        if (!ancestor.m_tag.empty() && ancestor.m_tag != "*")
            needed.Add("<" + ancestor.m_tag);
        for (const litehtml::css_attribute_selector& condition : ancestor.m_attrs)
        {
            if (condition.condition != litehtml::select_equal)
                continue;
            if (condition.attribute == "id")
                needed.Add("#" + condition.val);
            else if (condition.attribute == "class")
                for (const std::string& name : condition.class_val)
                    needed.Add("." + name);
        }
    }
    return needed;
}
}

void AncestorFilter::Add(const std::string& key)
{
    const std::size_t hash = std::hash<std::string>()(key);
    bits[hash % 4] |= std::uint64_t(1) << (hash / 4 % 64);
}

void AncestorFilter::AddElement(const litehtml::element& element)
{
    Add(std::string("<") + element.get_tagName());
    if (const char* id = element.get_attr("id"))
        Add(std::string("#") + id);
    if (const char* classes = element.get_attr("class"))
        ForEachClass(classes, [this](const std::string& name) { Add("." + name); });
}

bool AncestorFilter::Holds(const AncestorFilter& needed) const
{
    for (int i = 0; i < 4; ++i)
        if ((bits[i] & needed.bits[i]) != needed.bits[i])
            return false;
    return true;
}

SelectorIndex::SelectorIndex(const litehtml::css& stylesheet, const litehtml::element& root)
{
    const litehtml::css_selector::vector& selectors = stylesheet.selectors();
    m_entries.reserve(selectors.size());
    for (int i = 0; i < static_cast<int>(selectors.size()); ++i)
    {
        const litehtml::css_selector& selector = *selectors[i];
        Entry entry{&selector, {}, NeededAncestors(selector), IsStructural(selector)};
        entry.declarations.add(selector.m_style.c_str(), "", &root);
        m_entries.push_back(std::move(entry));

        const litehtml::css_element_selector& last = selector.m_right;
        const litehtml::css_attribute_selector* key = nullptr;
        for (const litehtml::css_attribute_selector& condition : last.m_attrs)
            if (condition.condition == litehtml::select_equal &&
                (condition.attribute == "id" ||
                 (condition.attribute == "class" && !condition.class_val.empty())))
            {
                key = &condition;
                if (condition.attribute == "id")
                    break;
            }
        if (key && key->attribute == "id")
            m_byId[key->val].push_back(i);
        else if (key)
            m_byClass[key->class_val.front()].push_back(i);
        else if (!last.m_tag.empty() && last.m_tag != "*")
            m_byTag[last.m_tag].push_back(i);
        else
            m_universal.push_back(i);
    }
}

void SelectorIndex::Add(const std::unordered_map<std::string, std::vector<int>>& index,
                        const std::string& key, std::vector<int>& candidates) const
{
    const auto found = index.find(key);
    if (found != index.end())
        candidates.insert(candidates.end(), found->second.begin(), found->second.end());
}

void SelectorIndex::Match(litehtml::element& element, bool crowded, const AncestorFilter& ancestors,
                          litehtml::style& cascaded) const
{
    std::vector<int> candidates = m_universal;
    Add(m_byTag, element.get_tagName(), candidates);
    if (const char* id = element.get_attr("id"))
        Add(m_byId, id, candidates);
    if (const char* classes = element.get_attr("class"))
        ForEachClass(classes, [&](const std::string& name) { Add(m_byClass, name, candidates); });
    std::sort(candidates.begin(), candidates.end());
    candidates.erase(std::unique(candidates.begin(), candidates.end()), candidates.end());
    for (int i : candidates)
    {
        const Entry& entry = m_entries[i];
        if (!entry.selector->is_media_valid() || (entry.structural && crowded) ||
            !ancestors.Holds(entry.ancestors))
            continue;
        const int match = element.select(*entry.selector, true);
        if (match == litehtml::select_no_match ||
            (match & (litehtml::select_match_with_before | litehtml::select_match_with_after)))
            continue;
        cascaded.combine(entry.declarations);
    }
}
