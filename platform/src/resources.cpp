// Resources embedded in the executable: the registered set, bitmaps and icons
// decoded from their PNG bytes once per process, icon and accelerator-table
// handles, and accelerator translation.
#include <png.h>

#include <map>

#include "internal.h"

namespace lf {

namespace {

struct IconObject {
    const EmbeddedIcon* entry = nullptr;
};
struct AccelObject {
    const EmbeddedAccelTable* entry = nullptr;
};

// Function-local state: the generated resource sources register their sets
// from static initialisers, which may run before this file's globals exist.
struct ResourceState {
    const ResourceSet* set = nullptr;
    std::map<int, std::shared_ptr<Surface>> bitmaps;
    std::map<int, std::shared_ptr<Surface>> icons;
    HandleTable<IconObject> iconHandles{Kind::Icon};
    HandleTable<AccelObject> accelHandles{Kind::Accel};
    std::map<int, uintptr_t> iconById;
    std::map<int, uintptr_t> accelById;
};

ResourceState& State() {
    static ResourceState state;
    return state;
}

// Decodes PNG bytes into 0x00RRGGBB pixels; null when they do not decode.
std::shared_ptr<Surface> Decode(const unsigned char* data, unsigned size) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&image, data, size)) return nullptr;
    image.format = PNG_FORMAT_RGB;
    std::vector<png_byte> rgb(PNG_IMAGE_SIZE(image));
    if (!png_image_finish_read(&image, nullptr, rgb.data(), 0, nullptr)) {
        png_image_free(&image);
        return nullptr;
    }
    auto surface = std::make_shared<Surface>();
    surface->Resize(int(image.width), int(image.height));
    for (size_t i = 0; i < surface->pixels.size(); ++i)
        surface->pixels[i] = uint32_t(rgb[3 * i]) << 16 | uint32_t(rgb[3 * i + 1]) << 8 | rgb[3 * i + 2];
    return surface;
}

template <class Entry>
std::shared_ptr<Surface> Cached(std::map<int, std::shared_ptr<Surface>>& cache, const Entry* entries, int count,
                                int id) {
    auto it = cache.find(id);
    if (it != cache.end()) return it->second;
    for (int i = 0; i < count; ++i) {
        if (entries[i].id != id) continue;
        auto surface = Decode(entries[i].png, entries[i].size);
        if (surface && (surface->width != entries[i].width || surface->height != entries[i].height))
            surface = nullptr;
        cache[id] = surface;
        return surface;
    }
    return nullptr;
}

// A resource name given by MAKEINTRESOURCEW; named resources do not exist.
bool ResourceId(LPCWSTR name, int* id) {
    if (!name || !IS_INTRESOURCE(name)) return false;
    *id = int(reinterpret_cast<uintptr_t>(name));
    return true;
}

// The one handle of a table's entry with this id (made on first use), or 0.
template <class Object, class Entry>
uintptr_t HandleOf(HandleTable<Object>& handles, std::map<int, uintptr_t>& byId, const Entry* entries, int count,
                   LPCWSTR name) {
    int id;
    if (!ResourceId(name, &id)) return 0;
    auto it = byId.find(id);
    if (it != byId.end()) return it->second;
    for (int i = 0; i < count; ++i) {
        if (entries[i].id != id) continue;
        auto object = std::make_unique<Object>();
        object->entry = &entries[i];
        return byId[id] = handles.Add(std::move(object));
    }
    return 0;
}

}  // namespace

void RegisterResources(const ResourceSet* set) {
    ResourceState& s = State();
    s.set = set;
    s.bitmaps.clear();
    s.icons.clear();
    // Handles of the previous set stop resolving.
    for (auto& [id, h] : s.iconById) s.iconHandles.Remove(h);
    for (auto& [id, h] : s.accelById) s.accelHandles.Remove(h);
    s.iconById.clear();
    s.accelById.clear();
}

const ResourceSet* Resources() { return State().set; }

std::shared_ptr<Surface> DecodedBitmap(int id) {
    ResourceState& s = State();
    if (!s.set) return nullptr;
    return Cached(s.bitmaps, s.set->bitmaps, s.set->bitmapCount, id);
}

std::shared_ptr<Surface> DecodedIcon(int id) {
    ResourceState& s = State();
    if (!s.set) return nullptr;
    return Cached(s.icons, s.set->icons, s.set->iconCount, id);
}

}  // namespace lf

using namespace lf;

HICON LoadIconW(HINSTANCE instance, LPCWSTR name) {
    (void)instance;
    ResourceState& s = State();
    if (!s.set) return nullptr;
    return As<HICON>(HandleOf(s.iconHandles, s.iconById, s.set->icons, s.set->iconCount, name));
}

HACCEL LoadAcceleratorsW(HINSTANCE instance, LPCWSTR name) {
    (void)instance;
    ResourceState& s = State();
    if (!s.set) return nullptr;
    return As<HACCEL>(HandleOf(s.accelHandles, s.accelById, s.set->accels, s.set->accelCount, name));
}

// A key-down whose virtual key and Ctrl state (LF_KEY_CTRL in lParam) match
// an entry becomes WM_COMMAND(MAKEWPARAM(cmd, 1), 0), sent to hwnd; the key
// message is then not to be dispatched.  Entries asking for Shift or Alt
// never match: the hosts report neither.
int TranslateAcceleratorW(HWND hwnd, HACCEL table, MSG* msg) {
    AccelObject* accel = State().accelHandles.Get(Raw(table));
    if (!accel || !msg || msg->message != WM_KEYDOWN || !IsWindow(hwnd)) return 0;
    bool ctrl = (msg->lParam & LPARAM(LF_KEY_CTRL)) != 0;
    for (int i = 0; i < accel->entry->count; ++i) {
        const ACCEL& e = accel->entry->entries[i];
        if (!(e.fVirt & FVIRTKEY) || (e.fVirt & (FSHIFT | FALT))) continue;
        if (e.key != msg->wParam || bool(e.fVirt & FCONTROL) != ctrl) continue;
        SendMessageW(hwnd, WM_COMMAND, MAKEWPARAM(e.cmd, 1), 0);
        return 1;
    }
    return 0;
}
