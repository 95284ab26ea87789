// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/optionbuttons.h"

OptionButtons::OptionButtons(
    std::initializer_list<int> groupSizes, std::initializer_list<int> selected)
{
    // Each button stores its group number: sizes {3, 2} give groups 0, 0, 0, 1, 1.
    int group = 0;
    for (int size : groupSizes) {
        for (int i = 0; i < size; ++i)
            m_group.append(group);
        ++group;
    }
    m_selected.fill(false, m_group.size());
    // Marks the given buttons as they are, without clearing others of their group.
    for (int index : selected)
        m_selected[index] = true;
}

bool OptionButtons::isSelected(int index) const
{
    return index >= 0 && index < count() && m_selected.at(index);
}

void OptionButtons::select(int index)
{
    if (index < 0 || index >= count())
        return;
    // True only at index and false for every other button of its group; other groups stay as they
    // were.
    for (int i = 0; i < count(); ++i)
        if (m_group.at(i) == m_group.at(index))
            m_selected[i] = i == index;
    // Runs after the state has changed, even when the button was already selected.
    if (m_clicked)
        m_clicked(index);
}

void OptionButtons::deselect(int index)
{
    if (index >= 0 && index < count())
        m_selected[index] = false;
}
