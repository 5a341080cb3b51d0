#include "image_reads.h"

#include <QImageIOPlugin>
#include <QtPlugin>

#include <atomic>

namespace bench {
namespace {

std::atomic<int> reads{0};

} // namespace

class BmpReadCounter : public QImageIOPlugin {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID QImageIOHandlerFactoryInterface_iid FILE "bmp_read_counter.json")

public:
    Capabilities capabilities(QIODevice* device, const QByteArray& format) const override {
        // Without a device Qt only asks what the plugin could do, for a list of formats.
        if (device && format == "bmp")
            ++reads;
        return {};
    }
    QImageIOHandler* create(QIODevice*, const QByteArray&) const override { return nullptr; }
};

int bmpImageReads() {
    return reads;
}

} // namespace bench

Q_IMPORT_PLUGIN(BmpReadCounter)

#include "image_reads.moc"
