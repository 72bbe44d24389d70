/*
 * Measures a font's advances, ascent and descent as fractions of its size, once per face, and
 * shares the result from a cache.
 */
#include "lettermeting.h"

#include <QFontMetricsF>
#include <QHash>

#include <algorithm>

namespace {

// Large enough that rounding to pixels changes no advance.
constexpr int meetmaat = 1000;

std::shared_ptr<const regels::Lettermaat> meet(QFont letter)
{
    letter.setPixelSize(meetmaat);
    letter.setHintingPreference(QFont::PreferNoHinting);
    const QFontMetricsF maat(letter);
    auto uit = std::make_shared<regels::Lettermaat>();
    // A fraction of the type size is stored: an advance of 500 pixels becomes 0.5.
    for (char32_t c = regels::Lettermaat::eerste; c <= regels::Lettermaat::laatste; ++c)
        uit->breedte[c - regels::Lettermaat::eerste] =
            maat.horizontalAdvance(QChar(char16_t(c))) / meetmaat;
    // One width, the widest, stands for all of these.
    for (const char32_t c : regels::andereLetters)
        uit->anders = std::max(uit->anders, maat.horizontalAdvance(QChar(char16_t(c))) / meetmaat);
    uit->stijging = maat.ascent() / meetmaat;
    uit->daling = maat.descent() / meetmaat;
    return uit;
}

} // namespace

std::shared_ptr<const regels::Lettermaat> lettermaatVan(const QFont &letter)
{
    // A dialog redraws at every key and a printed plan on each page.
    static QHash<QString, std::shared_ptr<const regels::Lettermaat>> gemeten;
    // Levelled before the key is made, so bold 12 point and plain 8 point of one family share an
    // entry.
    QFont gewoon = letter;
    gewoon.setBold(false);
    gewoon.setItalic(false);
    gewoon.setPointSize(10);
    // A new face gets a null entry here, filled just below.
    auto &maat = gemeten[gewoon.key()];
    if (!maat)
        maat = meet(gewoon);
    return maat;
}
