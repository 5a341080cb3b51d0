#pragma once

#include <QByteArray>
#include <QImage>

// A Windows bitmap file of 24 bits per pixel, uncompressed and with no colour table: the 14-byte
// file header, the 40-byte information header with no resolution given, then the rows from the
// bottom up, each padded with zero bytes to a multiple of four. Qt's own writer fills in the
// screen's resolution, which the stored picture must not carry.
QByteArray encodeBmp24(const QImage& image);
