#include "app/MeasuredTextCache.h"

#include <cstring>

namespace zentrova {

namespace {
std::string keyOf(const FontSpec& f)
{
    std::string key;
    auto add = [&key](const auto& field) { key.append(reinterpret_cast<const char*>(&field), sizeof field); };
    add(f.lfHeight);
    add(f.lfWidth);
    add(f.lfEscapement);
    add(f.lfOrientation);
    add(f.lfWeight);
    add(f.lfItalic);
    add(f.lfUnderline);
    add(f.lfStrikeOut);
    add(f.lfCharSet);
    add(f.lfOutPrecision);
    add(f.lfClipPrecision);
    add(f.lfQuality);
    add(f.lfPitchAndFamily);
    key.append(f.lfFaceName, strnlen(f.lfFaceName, sizeof f.lfFaceName));
    key.push_back('\0');
    return key;
}

template <class Map>
void makeRoom(Map& map)
{
    if (map.size() >= MeasuredTextCache::kMaxEntries)
        map.clear();
}
} // namespace

CachedMeasureContext::CachedMeasureContext(DrawingContext& in, MeasuredTextCache& c) : inner(in), cache(c) {}

FontSpec CachedMeasureContext::selectFont(const FontSpec& f)
{
    font = f;
    fontKey = keyOf(f);
    fontKnown = true;
    return inner.selectFont(f);
}

DeviceSize CachedMeasureContext::textExtent(std::string_view text)
{
    if (!fontKnown)
        return inner.textExtent(text);
    std::string key = fontKey;
    key.append(text);
    auto it = cache.extents.find(key);
    if (it != cache.extents.end())
        return it->second;
    const DeviceSize size = inner.textExtent(text);
    makeRoom(cache.extents);
    cache.extents.emplace(std::move(key), size);
    return size;
}

TextMetrics CachedMeasureContext::textMetrics()
{
    if (!fontKnown)
        return inner.textMetrics();
    auto it = cache.metrics.find(fontKey);
    if (it != cache.metrics.end())
        return it->second;
    const TextMetrics m = inner.textMetrics();
    makeRoom(cache.metrics);
    cache.metrics.emplace(fontKey, m);
    return m;
}

void CachedMeasureContext::save()
{
    saved.push_back({font, fontKnown});
    inner.save();
}

void CachedMeasureContext::restore()
{
    if (!saved.empty()) {
        font = saved.back().font;
        fontKnown = saved.back().known;
        fontKey = keyOf(font);
        saved.pop_back();
    }
    inner.restore();
}

} // namespace zentrova
