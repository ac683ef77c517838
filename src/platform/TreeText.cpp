#include "platform/TreeText.h"

#include "platform/StartupFile.h"

namespace TreeText {

Result parse(const QStringList& lines) {
    Result result;
    // levels[d] is the list that takes a node of depth d: the roots, then the children of the
    // last node at each depth above. Appending at depth d only moves nodes of depth d, whose
    // children lists are dropped from the stack right then.
    QVector<QVector<Node>*> levels{&result.roots};
    int previous = -1;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QString& line = lines.at(i);
        qsizetype depth = 0;
        while (depth < line.size() &&
               (line.at(depth) == QLatin1Char(' ') || line.at(depth) == QLatin1Char('\t')))
            ++depth;
        QString text = line.mid(depth);
        if (text.trimmed().isEmpty()) continue;
        if (depth > previous + 1) {
            result.ok = false;
            result.errorLine = int(i + 1);
            result.error = QStringLiteral("Неверный уровень вложенности в строке %1").arg(i + 1);
            return result;
        }
        levels.resize(depth + 1);
        levels[depth]->append(Node{std::move(text), {}});
        levels.append(&levels[depth]->last().children);
        previous = int(depth);
    }
    return result;
}

Result parseFile(const QString& path) {
    QStringList lines;
    QString reason;
    if (!StartupFile::readLines1251(path, StartupFile::kTreeBytes, &lines, &reason)) {
        Result r;
        r.ok = false;
        r.error = reason.isEmpty() ? QStringLiteral("файл не найден") : reason;
        return r;
    }
    return parse(lines);
}

namespace {

void writeNodes(const QVector<Node>& nodes, int depth, QStringList* out) {
    const QString indent(depth, QLatin1Char('\t'));
    for (const Node& n : nodes) {
        out->append(indent + n.text);
        writeNodes(n.children, depth + 1, out);
    }
}

} // namespace

QStringList write(const QVector<Node>& roots) {
    QStringList out;
    writeNodes(roots, 0, &out);
    return out;
}

} // namespace TreeText
