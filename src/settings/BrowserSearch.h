#pragma once
#include <QString>
#include <QVector>

// The web browsers installed on this machine, in search order: each one found on PATH.
namespace BrowserSearch {
struct Found {
    QString name;
    QString path;
};
QVector<Found> find();
} // namespace BrowserSearch
