// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/playersdialog.h"

#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <array>

// The dialog lives on the stack and runs modally through exec, so every widget made here is a
// child of it and goes with it when the function returns. A Players value is built from the fields
// only on OK; cancelling or closing the dialog gives nullopt.
std::optional<Players> askPlayers(QWidget* parent, const Players& current, bool seatingFixed)
{
    QDialog dialog(parent);
    dialog.setObjectName(QStringLiteral("Spieler"));
    dialog.setWindowTitle(QStringLiteral("Spieler"));
    auto* layout = new QVBoxLayout(&dialog);
    auto* form = new QFormLayout;
    layout->addLayout(form);

    std::array<QLineEdit*, Players::kMost> names{};
    // All Players::kMost fields are made, and fields past current.count() start empty. With the
    // seating fixed, only the seated players' fields can be edited, so no player can be added.
    for (int i = 0; i < Players::kMost; ++i) {
        names[i] = new QLineEdit(i < current.count() ? current.names.at(i) : QString(), &dialog);
        names[i]->setObjectName(u"name" + QString::number(i + 1));
        names[i]->setMinimumWidth(names[i]->fontMetrics().averageCharWidth() * 28);
        names[i]->setEnabled(!seatingFixed || i < current.count());
        form->addRow(u"Spieler " + QString::number(i + 1) + u':', names[i]);
    }
    auto* first = new QComboBox(&dialog);
    first->setObjectName(QStringLiteral("beginnt"));
    first->setEnabled(!seatingFixed);
    form->addRow(QStringLiteral("Es beginnt:"), first);

    // The names as the players will be seated, empty lines left out.
    const auto seated = [&names] {
        QStringList list;
        for (const QLineEdit* name : names)
            if (!name->text().trimmed().isEmpty())
                list.append(name->text().trimmed());
        return list;
    };
    const auto offerBeginners = [&] {
        // The beginner to keep across refills: current.first on the first call, while the box is
        // still empty and its index is -1, and afterwards whatever the player picked.
        const int chosen = first->currentIndex() < 0 ? current.first : first->currentIndex();
        first->clear();
        const QStringList list = seated();
        // With no names entered, a single placeholder keeps the box from being empty, so index 0
        // stays a valid choice.
        first->addItems(list.isEmpty() ? QStringList{QStringLiteral("Spieler 1")} : list);
        // The old choice is clamped to the shortened list. For example, beginner 3 with only two
        // names left becomes index 1.
        first->setCurrentIndex(std::min(chosen, int(first->count()) - 1));
    };
    offerBeginners();
    // The list of beginners is rebuilt each time a name field finishes editing, so names added or
    // emptied show up in it.
    for (QLineEdit* name : names)
        QObject::connect(name, &QLineEdit::editingFinished, &dialog, offerBeginners);

    if (seatingFixed) {
        auto* note = new QLabel(
            QStringLiteral("Nach dem ersten Zug können die Spieler nur noch umbenannt werden."),
            &dialog);
        note->setWordWrap(true);
        layout->addWidget(note);
    }
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
    buttons->button(QDialogButtonBox::Ok)->setText(QStringLiteral("OK"));
    buttons->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("Abbrechen"));
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    layout->addWidget(buttons);

    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    if (seatingFixed) {
        // A name emptied keeps its seat: "Spieler N".
        QStringList list;
        // Every seat's text is kept, empty ones included, so seat i stays seat i and the beginner
        // does not change.
        for (int i = 0; i < current.count(); ++i)
            list.append(names[i]->text());
        return Players::named(list, current.first);
    }
    // Empty fields are dropped, so the players below them move up, and the beginner index counts
    // in that compacted list, just as the box shows it.
    return Players::named(seated(), first->currentIndex());
}
