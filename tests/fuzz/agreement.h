#ifndef PELLMELL_FUZZ_AGREEMENT_H
#define PELLMELL_FUZZ_AGREEMENT_H

// The one judgement every mode reads, checked on whatever image a fuzzer
// made: what verification calls intact is a disc the verdict accepts (or
// only calls another game's) and whose every file reads whole, as extraction
// reads it; what the verdict calls incomplete or damaged, verification calls
// so too, in the same words; and a plain image or CISO the verdict accepts
// reads every file whole.

#include "disc/discimage.h"

#include <QString>

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace Agreement {

inline void require(bool ok, const char *what)
{
    if (!ok) {
        std::fprintf(stderr, "property broken: %s\n", what);
        std::abort();
    }
}

struct Span
{
    uint64_t offset;
    uint64_t size;
};

inline int collect(void *user, const char *, uint32_t offset, uint32_t size, int isDir)
{
    auto *spans = static_cast<std::vector<Span> *>(user);
    if (!isDir && size > 0)
        spans->push_back({ offset, size });
    // Enough files for any seed; a table of a million is not read whole.
    return spans->size() >= 4096;
}

// Whether every byte of every file reads, through a handle of its own, as far
// as a budget of reading goes (a CISO's files may lie anywhere in 1.4 GB).
inline bool filesRead(const std::string &path)
{
    char err[PORT_DISC_ERROR_SIZE];
    PortDisc *disc = port_disc_open(path.c_str(), err, sizeof err);
    if (!disc)
        return false;
    std::vector<Span> spans;
    bool ok = port_disc_walk(disc, collect, &spans, err, sizeof err) == 0;
    static std::vector<unsigned char> buffer(1u << 20);
    uint64_t budget = 4u << 20;
    for (const Span &span : spans) {
        for (uint64_t done = 0; ok && done < span.size && budget > 0;) {
            const size_t want = size_t(std::min<uint64_t>({ span.size - done, buffer.size(), budget }));
            const int64_t got = port_disc_read(disc, buffer.data(), want, span.offset + done);
            ok = got > 0;
            done += got > 0 ? uint64_t(got) : 0;
            budget -= got > 0 ? uint64_t(got) : budget;
        }
    }
    port_disc_close(disc);
    return ok;
}

// disc is the fuzzer's own open handle of the image at path.
inline void check(const std::string &path, PortDisc *disc)
{
    const QString image = QString::fromStdString(path);
    const DiscImage::Info info = DiscImage::inspect(image);
    require(info.usable == info.error.isEmpty(), "the verdict is usable exactly when it names no fault");
    require(!(info.usable && info.otherGame), "a disc is this game's or another's, not both");
    const bool whole = info.usable || info.otherGame;
    if (whole && std::strcmp(port_disc_format(disc), "GCZ") != 0)
        require(filesRead(path), "a plain image or CISO the verdict accepts reads every file whole");

    // Verification reads the whole disc: only small ones, to keep runs short.
    if (port_disc_size(disc) > (16u << 20))
        return;
    static const std::atomic<bool> never{ false };
    DiscImage::Verification found;
    DiscImage::verify(image, {}, never, &found);
    if (found.intact) {
        require(whole, "an image verified intact is one the verdict accepts, or only calls another game's");
        require(filesRead(path), "an image verified intact reads every file whole");
    }
    if (!whole) {
        require(!found.intact, "an image the verdict calls incomplete or damaged does not verify intact");
        require(found.problem.english() == info.message.english(),
                "verification names the verdict's fault in the verdict's words");
    }
}

} // namespace Agreement

#endif
