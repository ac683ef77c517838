#pragma once
#include <QString>
#include <QStringList>
#include <array>
#include <optional>

// The eight pieces of markup the page wizard builds its page from, and the page itself. Each
// fragment is empty or starts with what joins it to the tag before it.
class PageFragments {
public:
    enum Colour { Background, Text, Link, VisitedLink, ActiveLink, ColourCount };

    // A colour as six hexadecimal digits, or std::nullopt when the colour is not used.
    void setColour(Colour which, const std::optional<QString>& hex);
    void setPicture(const QString& path);
    void setSound(const QString& path, const QString& repeats, int volume, int balance);
    // A box text that is not in the list keeps the line chosen before.
    void setCharset(const QString& boxText);

    QString colour(Colour which) const { return m_colours[which]; }
    QString picture() const { return m_picture; }
    QString sound() const { return m_sound; }
    QString charset() const { return m_charset; }

    // The whole page, one line per entry.
    QStringList page(const QString& title) const;

private:
    std::array<QString, ColourCount> m_colours;
    QString m_picture;
    QString m_sound;
    QString m_charset;
};
