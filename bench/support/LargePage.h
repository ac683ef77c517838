/*
 * Generates HTML test pages of a chosen size and line structure. largePage() writes a short head,
 * repeats one numbered block of markup until the size is reached, then closes the document. The
 * same arguments give the same bytes, so runs can be compared, and the shape changes only the
 * breaks between the lines, not their text.
 */
#pragma once
// A large web page as users keep them: HTML in sections of a dozen lines, each followed by a
// blank line, with about 40% of the characters Cyrillic; 20 MB make about 77 000 lines.
#include <QByteArray>
#include <QString>
#include <QStringList>

enum class PageShape {
    Sections, // sections separated by blank lines
    NoBlanks, // the same lines without the blank ones: one paragraph
    OneLine,  // minified: every line break a space
};

// The size is a lower limit in UTF-8 bytes, where a Cyrillic letter takes two. Sections are
// written whole, so the page ends somewhat above it.
inline QByteArray largePage(qint64 bytes, PageShape shape = PageShape::Sections) {
    // Eight templates, split into lines once and kept. Their order matters: the div opened in the
    // first closes in the last, and the list opened in the fourth closes in the fifth.
    static const QStringList section = {
        QStringLiteral("<div class=\"section\" id=\"s%1\"><h2>Раздел %1: описание товаров, услуг и условий "
                       "доставки по всей стране, с ценами и сроками</h2> <a name=\"top%1\"></a>"),
        QStringLiteral(
            "<p class=\"row\">Текст страницы с <b>разметкой</b> and some English words, плюс ещё "
            "немного слов: <a href=\"page%1.html\">ссылка на продолжение</a> и конец абзаца, который "
            "тянется дальше, как обычно в длинных описаниях.</p>"),
        QStringLiteral(
            "<p>Съешь же ещё этих мягких французских булок, да выпей чаю. The quick brown fox jumps "
            "over the lazy dog. В чащах юга жил бы цитрус? Да, но фальшивый экземпляр! "
            "Эх, жирафы честно в цель шагают, да щук объять за память ёлкой.</p>"),
        QStringLiteral("<ul><li><a href=\"/catalog/item%1.html\" title=\"Подробнее о товаре\">Товар номер %1"
                       "</a> &mdash; цена 1 250 руб., доставка <i>free of charge</i> for orders over 5000, "
                       "самовывоз из пункта выдачи заказов.</li>"),
        QStringLiteral("<li><a href=\"/catalog/item%1-2.html\">Второй товар раздела</a> &mdash; в наличии на "
                       "складе в Москве и Санкт-Петербурге, отправка в течение двух рабочих дней, "
                       "ships within two business days.</li></ul>"),
        QStringLiteral("<table class=\"price\"><tr><td>Артикул %1</td><td>Наименование изделия из каталога"
                       "</td><td><span style=\"color: #336699\">in stock</span></td><td>12 шт.</td>"
                       "<td>Гарантия производителя</td></tr></table>"),
        QStringLiteral("<p style=\"margin: 0 0 10px 0\">Широкая электрификация южных губерний даст мощный "
                       "толчок подъёму сельского хозяйства; English text follows here to fill the line. "
                       "Любя, съешь щипцы, — вздохнёт мэр, — кайф жгуч.</p>"),
        QStringLiteral("<!-- комментарий к разделу %1: проверить ссылки и цены перед публикацией, "
                       "check the links and the prices before publishing --> <img src=\"images/photo%1.jpg\" "
                       "alt=\"Фотография товара из раздела\" width=\"320\" height=\"240\"></div>"),
    };
    const char* lineBreak = shape == PageShape::OneLine ? " " : "\n";
    QByteArray out;
    // The extra room is for the last section, which may start just below the limit, and for the
    // closing tags, so the buffer need not grow at the end.
    out.reserve(bytes + 4096);
    out += "<!DOCTYPE html>";
    out += lineBreak;
    out += "<html>";
    out += lineBreak;
    out += "<head><meta charset=\"utf-8\"><title>Большая страница</title></head>";
    out += lineBreak;
    out += "<body>";
    out += lineBreak;
    // The size is tested only between sections. With 0 bytes the head alone exceeds it, and the
    // body stays empty.
    for (int n = 1; out.size() < bytes; ++n) {
        for (const QString& l : section) {
            // arg() replaces each %1 in the line, so section 7 links to item7.html and
            // item7-2.html. It logs a warning for a string without a placeholder, hence the test
            // first.
            out += (l.contains(QLatin1String("%1")) ? l.arg(n) : l).toUtf8();
            out += lineBreak;
        }
        // The last line has already ended with its own break, so one more newline makes the blank
        // line.
        if (shape == PageShape::Sections) out += '\n';
    }
    out += "</body>";
    out += lineBreak;
    // This newline is written for every shape, so a OneLine page still ends with a single line
    // break.
    out += "</html>\n";
    return out;
}
