// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/listbox.h"

#include <algorithm>

ListBox::ListBox(Order order)
    : m_order(order)
{ }

QString ListBox::line(int index) const
{
    // Any index outside the list, negative ones included, gives an empty string instead of
    // failing.
    return index >= 0 && index < count() ? m_lines.at(index) : QString();
}

void ListBox::addItem(const QString& text)
{
    // An unsorted list keeps lines in the order they arrive, duplicates included.
    if (m_order == Order::Unsorted) {
        m_lines.append(text);
        return;
    }
    // upper_bound finds the first line greater than text, so an equal line goes after those
    // already there: adding "b" to [a, b, c] gives [a, b, b, c] with the new one third.
    const auto place = std::upper_bound(m_lines.cbegin(), m_lines.cend(), text);
    m_lines.insert(place - m_lines.cbegin(), text);
}

void ListBox::addItems(const QStringList& texts)
{
    const qsizetype before = m_lines.size();
    m_lines.append(texts);
    if (m_order == Order::Unsorted)
        return;
    // Stable like the insertion after all equal lines.
    std::stable_sort(m_lines.begin() + before, m_lines.end());
    // inplace_merge takes equal elements from the first range first, so old lines stay ahead of
    // equal new ones.
    std::inplace_merge(m_lines.begin(), m_lines.begin() + before, m_lines.end());
}

bool ListBox::contains(const QString& text) const
{
    if (m_order == Order::Unsorted)
        return m_lines.contains(text);
    // Holds only while the lines are in order; insertItem and setLine place text without regard to
    // that order.
    return std::binary_search(m_lines.cbegin(), m_lines.cend(), text);
}

void ListBox::insertItem(int index, const QString& text)
{
    // Indices are clamped, so -1 inserts first and count() + 5 appends.
    m_lines.insert(std::clamp(index, 0, count()), text);
}

void ListBox::removeItem(int index)
{
    if (index >= 0 && index < count())
        m_lines.removeAt(index);
}

void ListBox::setLine(int index, const QString& text)
{
    if (index >= 0 && index < count())
        m_lines[index] = text;
}

void ListBox::removeAdjacentDuplicates()
{
    // std::unique keeps the first line of each run of equal lines; erase drops the tail it leaves
    // behind.
    m_lines.erase(std::unique(m_lines.begin(), m_lines.end()), m_lines.end());
}
