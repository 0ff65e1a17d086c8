// Keeping the pages' inline SVG pictures for the view.

#include "package/InlinePictureFSHandler.h"

#include "package/EntryStream.h"

#include <atomic>
#include <cstddef>
#include <deque>
#include <mutex>
#include <utility>

namespace
{
const char* const protocol = "foliobox-svg";

// Enough for the pages in the view's history that show many pictures; pages
// are prepared again when they are shown again.
constexpr std::size_t maxPictures = 1024;
constexpr std::size_t maxBytes = 8 * 1024 * 1024;

struct Store
{
    std::mutex lock;
    std::deque<InlinePicture> pictures;
    std::size_t bytes = 0;
};

Store& Pictures()
{
    // Built on first use and shared by the whole process, since Keep is static and has no handler
    // object to store into.
    static Store store;
    return store;
}
}

std::string InlinePictureFSHandler::NewPageLocations()
{
    // Atomic, so pages prepared on several threads still get different numbers: "foliobox-svg:0.",
    // then "foliobox-svg:1.".
    static std::atomic<unsigned long> pages{0};
    return std::string(protocol) + ":" + std::to_string(pages++) + ".";
}

void InlinePictureFSHandler::Keep(std::vector<InlinePicture> pictures)
{
    Store& store = Pictures();
    const std::lock_guard<std::mutex> guard(store.lock);
    for (InlinePicture& picture : pictures)
    {
        // Only the SVG text counts towards the bytes, so the same size must come off when a
        // picture goes.
        store.bytes += picture.svg.size();
        store.pictures.push_back(std::move(picture));
    }
    // The oldest pictures go first. The newest stays even if it alone is past the byte limit: a 9
    // MiB picture drives out all the others and is kept.
    while (store.pictures.size() > maxPictures ||
           (store.bytes > maxBytes && store.pictures.size() > 1))
    {
        store.bytes -= store.pictures.front().svg.size();
        store.pictures.pop_front();
    }
}

bool InlinePictureFSHandler::CanOpen(const wxString& location)
{
    return GetProtocol(location) == protocol;
}

wxFSFile* InlinePictureFSHandler::OpenFile(wxFileSystem&, const wxString& location)
{
    const std::string wanted = location.utf8_string();
    std::string svg;
    PictureLabels labels;
    {
        Store& store = Pictures();
        // Held while copying, because Keep may drop the picture as soon as the lock is free.
        const std::lock_guard<std::mutex> guard(store.lock);
        for (const InlinePicture& picture : store.pictures)
            if (picture.location == wanted)
            {
                svg = picture.svg;
                labels = picture.labels;
            }
    }
    // Empty when no picture is kept at the location, for instance after newer ones drove it out.
    if (svg.empty())
        return nullptr;
    auto* stream = new EntryStream(std::move(svg), location, true);
    if (!labels.labels.empty())
        stream->SetLabels(std::move(labels));
    return new wxFSFile(stream, location, "image/svg+xml", wxString(), wxDateTime());
}
