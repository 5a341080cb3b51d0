#pragma once

#include <QString>

#include <stdexcept>

// Every way the picture can go wrong (unreadable wording, a font that is not the one expected, a
// cell whose text cannot be set in its lines) ends in this exception, so that the generator stops
// before it writes anything.
class PictureError : public std::runtime_error {
public:
    explicit PictureError(const QString& message) : std::runtime_error(message.toStdString()) {}

    QString message() const { return QString::fromStdString(what()); }
};
