#ifndef PORT_DISC_H
#define PORT_DISC_H

/*
 * The disc reader: opens one GameCube disc image, whatever its container
 * (plain .iso/.gcm, NKit-processed or not, CISO or Dolphin's GCZ), and answers
 * reads of the disc's own byte space. It refuses RVZ, WIA and Wii images with a
 * message that says what to do instead.
 *
 * Every message is plain English with hard line breaks ("\n" at about 80
 * columns, "\n\n" between paragraphs), written into a buffer the caller owns;
 * callers pass 2048 bytes (PORT_DISC_ERROR_SIZE). A message longer than the
 * buffer is cut short, and the buffer always ends in a NUL when its size is not
 * zero. A null buffer or a size of zero means "no message wanted".
 *
 * A handle belongs to the thread that uses it; distinct handles may be used on
 * distinct threads at once. The reader keeps no global state and writes nothing
 * anywhere except into the caller's buffers, and the NKit notice on standard
 * error.
 */

#include <stddef.h>
#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

#define PORT_DISC_ERROR_SIZE 2048

typedef struct PortDisc PortDisc;

/*
 * Whether a file name looks like a disc image the game can be given, or one of
 * the containers it refuses (so the player can be told what to do with it):
 * it ends, ignoring case, in ".iso", ".gcm", ".ciso", ".gcz", ".rvz", ".wia" or
 * ".nkit" with at least one character before the dot. Looks at the name only;
 * opens nothing. Returns 1 or 0; a null name gives 0.
 */
int port_disc_looks_like_image(const char *name);

/*
 * Opens the image at path (a NUL-terminated file name in the local 8-bit
 * encoding) and recognises its container from the bytes at its start.
 *
 * Returns a new handle, which the caller owns and releases with
 * port_disc_close, or null on failure with the reason written into err (at most
 * errSize bytes). On success err holds an empty string. A null path fails like
 * a file that cannot be opened.
 *
 * Meeting an NKit-processed image writes a two-line notice to standard error;
 * the image is then read like any plain one.
 *
 * A GCZ whose block table does not fit in the file is refused before the table
 * is allocated. Its block cache holds 16 blocks, or as many as fit in 32 MiB
 * (at least two) when the blocks are larger than 2 MiB.
 */
PortDisc *port_disc_open(const char *path, char *err, size_t errSize);

/*
 * Copies up to len bytes of the disc, starting at the disc byte offset, into
 * dst, which must have room for len bytes.
 *
 * Returns the number of bytes copied. It is smaller than len at the end of the
 * disc or where the image's data runs out or is damaged, and -1 when a failure
 * happens before any byte was copied. A null handle or null dst gives -1; a len
 * of 0 gives 0. Nothing is printed and no message is kept.
 */
int64_t port_disc_read(PortDisc *disc, void *dst, size_t len, uint64_t offset);

/*
 * Called by port_disc_walk for each folder and file of the disc's file table,
 * in table order. path is relative to the disc's root, components joined by
 * "/", with no leading or trailing "/"; it is only valid during the call, and
 * holds the names exactly as the table stores them, unvalidated. A folder gets
 * offset 0, size 0 and isDir 1; a file its disc offset, its size and isDir 0.
 * Returning non-zero ends the walk at once.
 */
typedef int (*port_disc_walk_fn)(void *user, const char *path, uint32_t offset,
                                 uint32_t size, int isDir);

/*
 * Reads the disc's file table through the handle and reports each entry to
 * callback, passing user through untouched. The handle stays open and can be
 * read or walked again.
 *
 * Returns 0 when the table was read, whether or not the callback ended the walk
 * early, or -1 with the reason written into err (at most errSize bytes; err is
 * cleared first). Entries whose name cannot be found in the table are skipped
 * without a message; folders nested deeper than 15 levels are not reported and
 * their contents are reported under the fifteenth level. A null callback checks
 * the table and reports nothing. A null handle gives -1 with an empty message.
 *
 * A table that lies, or names a file that ends, past 1,459,978,240 bytes (the
 * largest GameCube disc), or whose files add up to more than that, fails as
 * not sane at the first file that shows it; the entries before it have been
 * reported by then.
 */
int port_disc_walk(PortDisc *disc, port_disc_walk_fn callback, void *user,
                   char *err, size_t errSize);

/*
 * Closes the image file and frees the handle with all its tables and buffers.
 * A null handle is accepted and ignored.
 */
void port_disc_close(PortDisc *disc);

/*
 * Returns the container's name, "raw", "CISO" or "GCZ", as static text the
 * caller must not free; "?" for a null handle.
 */
const char *port_disc_format(const PortDisc *disc);

/*
 * The inflate hook: NOT defined by the reader. The application supplies it.
 *
 * Decodes one zlib stream (with its zlib header) of srcLen bytes at src into
 * dst. On entry *dstLen is the room in dst; on success it becomes the number of
 * bytes decoded, which is never more than the room and never 0, and 0 is
 * returned. Any other outcome (damaged data, data that decodes to more than the
 * room or to nothing) returns -1; dst may then hold anything. Must be safe to
 * call from several threads at once on distinct buffers.
 */
int port_disc_inflate(unsigned char *dst, size_t *dstLen, const unsigned char *src,
                      size_t srcLen);

#ifdef __cplusplus
}
#endif

#endif
