#include "model/CompoundFile.h"

#include "foundation/Translate.h"
#include "model/CompoundFileCheck.h"

#include <gsf/gsf-infile-msole.h>
#include <gsf/gsf-infile.h>
#include <gsf/gsf-input-memory.h>
#include <gsf/gsf-outfile-msole.h>
#include <gsf/gsf-outfile.h>
#include <gsf/gsf-output-stdio.h>
#include <gsf/gsf-utils.h>

#include <cstdint>
#include <cstring>
#include <memory>
#include <mutex>

namespace zentrova::compound_file {

namespace {
constexpr unsigned char kSignature[8] = {0xD0, 0xCF, 0x11, 0xE0, 0xA1, 0xB1, 0x1A, 0xE1};

void initialiseOnce()
{
    static std::once_flag once;
    std::call_once(once, [] { gsf_init(); });
}

// Damaged files make the library complain on the console; the outcome is
// judged from its results, so the complaints are dropped while reading.
void dropLogMessage(const gchar*, GLogLevelFlags, const gchar*, gpointer) {}

class QuietLog {
public:
    QuietLog() : previous(g_log_set_default_handler(dropLogMessage, nullptr)) {}
    ~QuietLog() { g_log_set_default_handler(previous, nullptr); }
    QuietLog(const QuietLog&) = delete;
    QuietLog& operator=(const QuietLog&) = delete;

private:
    GLogFunc previous;
};

template <class T>
struct Unref {
    void operator()(T* p) const
    {
        if (p)
            g_object_unref(p);
    }
};
template <class T>
using GsfRef = std::unique_ptr<T, Unref<T>>;

std::string takeMessage(GError* err, const char* fallback)
{
    std::string text = err && err->message ? err->message : fallback;
    if (err)
        g_error_free(err);
    return text;
}

// The root's stream of that name, exact spelling first, then any letter case.
GsfRef<GsfInput> findContents(GsfInfile* root)
{
    const int n = gsf_infile_num_children(root);
    int match = -1;
    for (int i = 0; i < n; ++i) {
        const char* name = gsf_infile_name_by_index(root, i);
        if (!name)
            continue;
        if (std::strcmp(name, kStreamName) == 0) {
            match = i;
            break;
        }
        if (match < 0 && g_ascii_strcasecmp(name, kStreamName) == 0)
            match = i;
    }
    if (match < 0)
        return nullptr;
    GsfRef<GsfInput> child(gsf_infile_child_by_index(root, match));
    // A storage of that name is not the stream.
    if (child && GSF_IS_INFILE(child.get()) && gsf_infile_num_children(GSF_INFILE(child.get())) >= 0)
        return nullptr;
    return child;
}

std::optional<std::string> readStream(GsfInput* stream, std::size_t fileSize)
{
    const gsf_off_t size = gsf_input_size(stream);
    // Streams are stored uncompressed: a size beyond the file is a damaged header.
    if (size < 0 || static_cast<std::uint64_t>(size) > fileSize)
        return std::nullopt;
    std::string out;
    out.reserve(static_cast<std::size_t>(size));
    constexpr gsf_off_t kChunk = 64 * 1024;
    gsf_off_t left = size;
    while (left > 0) {
        const gsf_off_t n = left < kChunk ? left : kChunk;
        const guint8* data = gsf_input_read(stream, static_cast<size_t>(n), nullptr);
        if (!data)
            return std::nullopt;
        out.append(reinterpret_cast<const char*>(data), static_cast<std::size_t>(n));
        left -= n;
    }
    return out;
}

// The library's message names the temporary file it makes beside the
// target ("FOLDER/.NAME: why"); the user knows only the document they save.
std::string namingTheDocument(std::string message, const std::string& path)
{
    const std::size_t colon = message.find(": ");
    if (colon == std::string::npos || message.compare(0, colon, path) == 0)
        return message;
    const auto folder = [](const std::string& file) {
        gchar* name = g_path_get_dirname(file.c_str());
        std::string text = name;
        g_free(name);
        return text;
    };
    if (folder(message.substr(0, colon)) == folder(path))
        message.replace(0, colon, path);
    return message;
}

// Opens the atomic sink; the temporary file is renamed over the target only
// when the sink closes without an error.
GsfRef<GsfOutput> openSink(const std::string& path, std::string& error)
{
    initialiseOnce();
    GError* err = nullptr;
    GsfRef<GsfOutput> sink(gsf_output_stdio_new(path.c_str(), &err));
    if (!sink)
        error = namingTheDocument(takeMessage(err, ztr("CompoundFile", "The file could not be created.").c_str()), path);
    else if (err)
        g_error_free(err);
    return sink;
}

// Makes the sink discard its temporary file instead of replacing the target.
void abandon(GsfOutput* sink, const std::string& why)
{
    if (!gsf_output_error(sink))
        gsf_output_set_error(sink, 0, "%s", why.c_str());
}

bool finish(GsfOutput* sink, const std::string& path, std::string& error)
{
    if (!gsf_output_is_closed(sink))
        gsf_output_close(sink);
    if (const GError* err = gsf_output_error(sink)) {
        error = namingTheDocument(err->message ? std::string(err->message) : ztr("CompoundFile", "The file could not be written."), path);
        return false;
    }
    return true;
}
} // namespace

std::optional<std::string> readContents(std::string_view bytes)
{
    if (bytes.size() < sizeof kSignature || std::memcmp(bytes.data(), kSignature, sizeof kSignature) != 0)
        return std::string(bytes);

    if (!hasSoundStructure(bytes))
        return std::nullopt;
    initialiseOnce();
    QuietLog quiet;
    GsfRef<GsfInput> input(
        gsf_input_memory_new(reinterpret_cast<const guint8*>(bytes.data()), static_cast<gsf_off_t>(bytes.size()), FALSE));
    if (!input)
        return std::nullopt;
    GError* err = nullptr;
    GsfRef<GsfInfile> root(gsf_infile_msole_new(input.get(), &err));
    if (err)
        g_error_free(err);
    if (!root)
        return std::nullopt;
    GsfRef<GsfInput> stream = findContents(root.get());
    if (!stream)
        return std::nullopt;
    return readStream(stream.get(), bytes.size());
}

bool writeContents(const std::string& path, std::string_view contents, std::string& error)
{
    return writeContents(path, [contents](const std::function<bool(std::string_view)>& piece) { return piece(contents); },
                         error);
}

bool writeContents(const std::string& path, const ContentsWriter& write, std::string& error)
{
    GsfRef<GsfOutput> sink = openSink(path, error);
    if (!sink)
        return false;
    {
        GsfRef<GsfOutfile> root(gsf_outfile_msole_new(sink.get()));
        bool ok = root && gsf_outfile_msole_set_class_id(GSF_OUTFILE_MSOLE(root.get()), kClassId);
        GsfRef<GsfOutput> stream(ok ? gsf_outfile_new_child(root.get(), kStreamName, FALSE) : nullptr);
        ok = stream && write([&stream](std::string_view piece) {
                 return gsf_output_write(stream.get(), piece.size(), reinterpret_cast<const guint8*>(piece.data()));
             });
        ok = stream && gsf_output_close(stream.get()) && ok;
        if (!ok)
            abandon(sink.get(), ztr("CompoundFile", "The document could not be written."));
        // Closing the compound file writes its tables and closes the sink.
        if (root && !gsf_output_close(GSF_OUTPUT(root.get())))
            abandon(sink.get(), ztr("CompoundFile", "The document could not be written."));
    }
    return finish(sink.get(), path, error);
}

} // namespace zentrova::compound_file
