// Keeping the pages' inline SVG pictures for the view.

#include "package/InlinePictureFSHandler.h"

#include "package/EntryStream.h"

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

struct Picture
{
    unsigned long number;
    std::string svg;
    PictureLabels labels;
};

struct Store
{
    std::mutex lock;
    std::deque<Picture> pictures;
    std::size_t bytes = 0;
    unsigned long next = 0;
};

Store& Pictures()
{
    static Store store;
    return store;
}
}

std::string InlinePictureFSHandler::Add(std::string svg, PictureLabels labels)
{
    Store& store = Pictures();
    const std::lock_guard<std::mutex> guard(store.lock);
    const unsigned long number = store.next++;
    store.bytes += svg.size();
    store.pictures.push_back({number, std::move(svg), std::move(labels)});
    while (store.pictures.size() > maxPictures ||
           (store.bytes > maxBytes && store.pictures.size() > 1))
    {
        store.bytes -= store.pictures.front().svg.size();
        store.pictures.pop_front();
    }
    return std::string(protocol) + ":" + std::to_string(number);
}

bool InlinePictureFSHandler::CanOpen(const wxString& location)
{
    return GetProtocol(location) == protocol;
}

wxFSFile* InlinePictureFSHandler::OpenFile(wxFileSystem&, const wxString& location)
{
    unsigned long number = 0;
    if (!GetRightLocation(location).ToULong(&number))
        return nullptr;
    std::string svg;
    PictureLabels labels;
    {
        Store& store = Pictures();
        const std::lock_guard<std::mutex> guard(store.lock);
        for (const Picture& picture : store.pictures)
            if (picture.number == number)
            {
                svg = picture.svg;
                labels = picture.labels;
            }
    }
    if (svg.empty())
        return nullptr;
    auto* stream = new EntryStream(std::move(svg), location, true);
    if (!labels.labels.empty())
        stream->SetLabels(std::move(labels));
    return new wxFSFile(stream, location, "image/svg+xml", wxString(), wxDateTime());
}
