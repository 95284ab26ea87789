// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>

#include <functional>
#include <utility>
#include <vector>

struct Murmex;
struct Platform;
class QRadioButton;
class QSpinBox;

// "Optionen": seven pairs of option buttons, of which six are shown. The buttons show and set
// the options of the state; the window itself holds no value. "speichern" keeps the
// selections in the options file and beside it, "abbrechen" only hides the window.
class OptionenWindow : public QDialog
{
public:
    OptionenWindow(Murmex& murmex, Platform& platform, QWidget* parent);

    void render();

    struct Button
    {
        QString name;
        QString caption;
        int left; // twips inside the frame
        std::function<bool()> selected;
        std::function<void()> select;
    };

protected:
    bool event(QEvent* event) override;

private:
    void fitToFonts();
    void addPair(int frameIndex, const QRect& geometry, const QString& question,
        const Button& first, const Button& second);
    void addTrainingClock(Murmex& m, const QRect& geometry);

    const Murmex& m_murmex;
    QSpinBox* m_trainingMinutes = nullptr;

    std::vector<std::pair<QRadioButton*, std::function<bool()>>> m_buttons;
};
