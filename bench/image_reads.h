#pragma once
// How often this process has read an image from a .bmp file. Qt asks the image plugins keyed to a
// file's suffix before its own BMP reader on every read; the probes bring one that only counts the
// question and leaves the reading to Qt.

namespace bench {

int bmpImageReads();

} // namespace bench
