// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/textbox.h"

#include <QTest>

using namespace Qt::StringLiterals;

class TestTextBox : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void changeRaisedOnlyForADifferentText();
};

void TestTextBox::changeRaisedOnlyForADifferentText()
{
    TextBox box;
    QStringList seen;
    // The handler reads box.text() when raised, so it records the text just set.
    box.setChangeHandler([&] { seen.append(box.text()); });
    box.setText(u"test"_s);
    box.setText(u"test"_s);
    box.setText({});
    box.setText({});
    box.setText(u"Test"_s);
    // Setting the same text again raises nothing; empty after "test" counts as a change, and so
    // does a change in case alone.
    QCOMPARE(seen, (QStringList{u"test"_s, QString(), u"Test"_s}));
}

QTEST_GUILESS_MAIN(TestTextBox)
#include "tst_textbox.moc"
