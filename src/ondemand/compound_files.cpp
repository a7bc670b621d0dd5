// libwordml_compound.so: compound files read and written through libgsf. It has its own copy of the runtime's text
// conversions, so that it stands on no library of ours.
#include <algorithm>
#include <stdexcept>

#include <gsf/gsf.h>

#include "runtime/compound_storage.h"

namespace wordml {
namespace {

constexpr int kMaxStorageDepth = 64;

struct Unref {
    void operator()(void* object) const { g_object_unref(object); }
};

template <class T>
using GPtr = std::unique_ptr<T, Unref>;

// libgsf tells of a damaged file through GLib, which would print it. While this lives it goes to the report.
class WarningRedirect {
public:
    explicit WarningRedirect(CompoundFileReport report) : report_(report) {
        const auto all_levels = static_cast<GLogLevelFlags>(G_LOG_LEVEL_MASK);
        for (size_t i = 0; i < ids_.size(); ++i) ids_[i] = g_log_set_handler(kDomains[i], all_levels, Forward, this);
    }
    WarningRedirect(const WarningRedirect&) = delete;
    WarningRedirect& operator=(const WarningRedirect&) = delete;
    ~WarningRedirect() {
        for (size_t i = 0; i < ids_.size(); ++i) g_log_remove_handler(kDomains[i], ids_[i]);
    }

private:
    static constexpr const char* kDomains[] = {"libgsf", "libgsf:msole", nullptr};

    static void Forward(const gchar*, GLogLevelFlags, const gchar* message, gpointer redirect) noexcept try {
        static_cast<WarningRedirect*>(redirect)->report_(FromUtf8(message) + u'\n');
    } catch (...) {
        // No exception may cross the C frames, and only a diagnostic is lost.
    }

    CompoundFileReport report_;
    std::array<guint, std::size(kDomains)> ids_{};
};

// A file holds the first three fields of a GUID low byte first. The swap is its own inverse.
Guid SwapByteOrder(Guid guid) {
    std::reverse(guid.begin(), guid.begin() + 4);
    std::swap(guid[4], guid[5]);
    std::swap(guid[6], guid[7]);
    return guid;
}

// `room` is what the streams may still take: a hostile directory can name the same sectors again and again.
SharedBytes ReadStream(GsfInput* stream, size_t& room) {
    const gsf_off_t size = gsf_input_size(stream);
    if (size < 0 || static_cast<size_t>(size) > room) return nullptr;
    room -= size;
    Bytes bytes(size);
    if (size > 0 && !gsf_input_read(stream, size, bytes.data())) return nullptr;
    return std::make_shared<const Bytes>(std::move(bytes));
}

bool ReadStorage(GsfInfile* source, Storage& storage, size_t& room, int depth) {
    if (depth > kMaxStorageDepth) return false;
    gsf_infile_msole_get_class_id(GSF_INFILE_MSOLE(source), storage.class_id.data());
    storage.class_id = SwapByteOrder(storage.class_id);

    for (int i = 0, count = gsf_infile_num_children(source); i < count; ++i) {
        const GPtr<GsfInput> child(gsf_infile_child_by_index(source, i));
        const char* name = child ? gsf_input_name(child.get()) : nullptr;
        if (!name) return false;
        GsfInfile* child_storage = GSF_INFILE(child.get());
        if (gsf_infile_num_children(child_storage) >= 0) {
            storage.storages.push_back({.name = FromUtf8(name)});
            if (!ReadStorage(child_storage, storage.storages.back(), room, depth + 1)) return false;
        } else {
            storage.streams.push_back({FromUtf8(name), ReadStream(child.get(), room)});
            if (!storage.streams.back().bytes) return false;
        }
    }
    return true;
}

// The sectors are laid out in the order in which the children are written. By name, a storage that was read gives
// the same bytes again, whatever order its reader or a caller left its children in.
template <class Child>
std::vector<const Child*> SortedByName(const std::vector<Child>& children) {
    std::vector<const Child*> sorted;
    sorted.reserve(children.size());
    for (const Child& child : children) sorted.push_back(&child);
    std::ranges::stable_sort(sorted, {}, [](const Child* child) -> const WStr& { return child->name; });
    return sorted;
}

bool WriteStorage(GsfOutfile* target, const Storage& storage) {
    bool written = gsf_outfile_msole_set_class_id(GSF_OUTFILE_MSOLE(target), SwapByteOrder(storage.class_id).data());
    for (const StorageStream* stream : SortedByName(storage.streams)) {
        const SharedBytes& bytes = stream->bytes;
        const GPtr<GsfOutput> child(gsf_outfile_new_child(target, ToUtf8(stream->name).c_str(), FALSE));
        written &= child && (bytes->empty() || gsf_output_write(child.get(), bytes->size(), bytes->data())) &&
                   gsf_output_close(child.get());
    }
    for (const Storage* inner : SortedByName(storage.storages)) {
        const GPtr<GsfOutput> child(gsf_outfile_new_child(target, ToUtf8(inner->name).c_str(), TRUE));
        written &= child && WriteStorage(GSF_OUTFILE(child.get()), *inner);
    }
    return gsf_output_close(GSF_OUTPUT(target)) && written;
}

// The runtime has checked the file's signature and the size of its directory.
std::optional<Storage> Read(ByteView file, CompoundFileReport report) {
    const WarningRedirect redirect(report);
    const GPtr<GsfInput> input(gsf_input_memory_new(file.data(), static_cast<gsf_off_t>(file.size()), FALSE));
    const GPtr<GsfInfile> root(gsf_infile_msole_new(input.get(), nullptr));

    Storage storage;
    size_t room = file.size();
    if (!root || !ReadStorage(root.get(), storage, room, 0)) return std::nullopt;
    return storage;
}

Bytes Write(const Storage& root, CompoundFileReport report) {
    const WarningRedirect redirect(report);
    const GPtr<GsfOutput> output(gsf_output_memory_new());
    const GPtr<GsfOutfile> file(gsf_outfile_msole_new(output.get()));
    if (!file || !WriteStorage(file.get(), root)) throw std::runtime_error("an embedded object cannot be written");
    const guint8* bytes = gsf_output_memory_get_bytes(GSF_OUTPUT_MEMORY(output.get()));
    return {bytes, bytes + gsf_output_size(output.get())};
}

}  // namespace
}  // namespace wordml

extern "C" [[gnu::visibility("default")]] const wordml::CompoundFileEntries wordml_compound_files{
    .read = wordml::Read, .write = wordml::Write};
