/*
 * Maps the program's clipboard formats onto Qt MIME data on the system clipboard. put replaces the
 * whole contents with one object holding every format; get and has read back by format.
 */
#include "platform/QtClipboard.h"

#include <QByteArray>
#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

#include <memory>

namespace zentrova {

QString QtClipboard::mimeTypeFor(const std::string& format)
{
    // Only the item format is renamed to its MIME type; any other name passes through unchanged as
    // the MIME type.
    if (format == kItemClipboardFormat)
        return QString::fromLatin1(kItemClipboardMime);
    return QString::fromStdString(format);
}

void QtClipboard::put(const std::map<std::string, std::string>& formats)
{
    auto data = std::make_unique<QMimeData>();
    for (const auto& [format, bytes] : formats)
        data->setData(mimeTypeFor(format), QByteArray(bytes.data(), qsizetype(bytes.size())));
    // The clipboard takes the data over.
    QGuiApplication::clipboard()->setMimeData(data.release());
}

std::optional<std::string> QtClipboard::get(const std::string& format)
{
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    const QString mime = mimeTypeFor(format);
    // A clipboard with no data, or without this format, gives nothing rather than empty bytes.
    if (!data || !data->hasFormat(mime))
        return std::nullopt;
    const QByteArray bytes = data->data(mime);
    // The string is built from the size, so bytes with embedded zeros come through whole.
    return std::string(bytes.constData(), std::size_t(bytes.size()));
}

bool QtClipboard::has(const std::string& format)
{
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    return data && data->hasFormat(mimeTypeFor(format));
}

} // namespace zentrova
