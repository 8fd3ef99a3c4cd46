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
 * Which message the reader means, so that a caller can show it in another
 * language without reading the English text. Each identity has one English
 * text; the arguments it takes are named beside it.
 */
typedef enum PortDiscMessageId {
    PORT_DISC_MSG_NONE = 0,           /* no message: all went well */
    PORT_DISC_MSG_OUT_OF_MEMORY,
    PORT_DISC_MSG_CANNOT_OPEN,        /* text: the path */
    PORT_DISC_MSG_TOO_SMALL,
    PORT_DISC_MSG_RVZ_WIA,            /* text: "rvz" or "wia" */
    PORT_DISC_MSG_WII,
    PORT_DISC_MSG_NOT_AN_IMAGE,
    PORT_DISC_MSG_CISO_BLOCK_SIZE,
    PORT_DISC_MSG_CISO_SHORT_HEADER,
    PORT_DISC_MSG_CISO_MAP_MEMORY,
    PORT_DISC_MSG_CISO_MAP_BYTES,
    PORT_DISC_MSG_CISO_NO_FIRST_BLOCK,
    PORT_DISC_MSG_GCZ_HEADER,
    PORT_DISC_MSG_GCZ_SHORT_TABLE,
    PORT_DISC_MSG_GCZ_TABLE_MEMORY,
    PORT_DISC_MSG_GCZ_CACHE_MEMORY,
    PORT_DISC_MSG_CONTAINER_SHORT,
    PORT_DISC_MSG_NOT_GAMECUBE,
    PORT_DISC_MSG_SHORT_HEADER,
    PORT_DISC_MSG_TABLE_NOT_SANE,
    PORT_DISC_MSG_TABLE_MEMORY,
    PORT_DISC_MSG_TABLE_TRUNCATED,
    PORT_DISC_MSG_TABLE_TOO_MANY,
    PORT_DISC_MSG_PATH_TOO_LONG,
    PORT_DISC_MSG_INCOMPLETE,         /* number[0]: bytes missing, number[1]: bytes the file needs */
    PORT_DISC_MSG_BLOCK_DAMAGED,      /* number[0]: the GCZ block whose checksum does not match */
    PORT_DISC_MSG_BLOCK_UNREADABLE,   /* number[0]: the GCZ block that could not be read or decoded */
    PORT_DISC_MSG_NOT_A_FILE,         /* number[0]: a PORT_DISC_NOT_FILE_* kind */
    PORT_DISC_MSG_BLOCK_MEMORY,       /* number[0]: the bytes one GCZ block needs */
    PORT_DISC_MSG_GCZ_SIZES,
    PORT_DISC_MSG_COUNT               /* not a message: one past the last identity */
} PortDiscMessageId;

#define PORT_DISC_TEXT_ARG_SIZE 1024

/* What stands at a path that is not a regular file (PORT_DISC_MSG_NOT_A_FILE). */
#define PORT_DISC_NOT_FILE_OTHER 0
#define PORT_DISC_NOT_FILE_FOLDER 1
#define PORT_DISC_NOT_FILE_PIPE 2
#define PORT_DISC_NOT_FILE_DEVICE 3
#define PORT_DISC_NOT_FILE_SOCKET 4

/* A message by identity, with its arguments; unused arguments are zero. */
typedef struct PortDiscMessage {
    PortDiscMessageId id;
    uint64_t number[2];
    char text[PORT_DISC_TEXT_ARG_SIZE]; /* cut to fit, always NUL-terminated */
} PortDiscMessage;

/*
 * Writes the English text of a message (with its hard line breaks, as the
 * other functions write it into err) into dst, at most size bytes, always
 * NUL-terminated when size is not zero. Byte counts are given as "N bytes"
 * below a MiB and as whole MB, rounded up, from there on.
 * Returns the length written; a null or unknown message, or PORT_DISC_MSG_NONE,
 * gives an empty text and 0.
 */
size_t port_disc_message_text(const PortDiscMessage *message, char *dst, size_t size);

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
 * a file that cannot be opened. Only a regular file is taken: a folder, a
 * named pipe, a device or a socket is refused at once, without waiting for a
 * writer or a terminal.
 *
 * Meeting an NKit-processed image writes a two-line notice to standard error;
 * the image is then read like any plain one.
 *
 * A GCZ whose block table does not fit in the file is refused before the table
 * is allocated, and so is one whose header gives a disc size or a data size
 * that its block count and block size cannot hold. Its blocks are checked
 * against their stored checksums as they are read (port_disc_check_blocks).
 * Its block cache holds 16 blocks, or as many as fit in 16 MiB (at least one)
 * when the blocks are larger than 1 MiB.
 */
PortDisc *port_disc_open(const char *path, char *err, size_t errSize);

/*
 * port_disc_open, also reporting the failure by identity into why (may be
 * null); on success why->id is PORT_DISC_MSG_NONE.
 */
PortDisc *port_disc_open2(const char *path, char *err, size_t errSize, PortDiscMessage *why);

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
 * port_disc_walk, also reporting the failure by identity into why (may be
 * null); on success why->id is PORT_DISC_MSG_NONE.
 */
int port_disc_walk2(PortDisc *disc, port_disc_walk_fn callback, void *user,
                    char *err, size_t errSize, PortDiscMessage *why);

/*
 * Why the last port_disc_read on the handle came back short or failed, when
 * the reader knows: PORT_DISC_MSG_BLOCK_DAMAGED or PORT_DISC_MSG_BLOCK_UNREADABLE
 * with the GCZ block in number[0], or PORT_DISC_MSG_BLOCK_MEMORY with the
 * bytes a block needs in number[0]. PORT_DISC_MSG_NONE after a full read, and
 * after a short one that simply met the end of the data. A null why is
 * ignored; a null handle gives PORT_DISC_MSG_NONE.
 */
void port_disc_read_failure(const PortDisc *disc, PortDiscMessage *why);

/*
 * Whether reads check each GCZ block against the Adler-32 checksum the
 * container stores for it (on when opened); a block that does not match fails
 * like a damaged one. Non-zero on, zero off. A null handle is ignored.
 */
void port_disc_check_blocks(PortDisc *disc, int on);

/*
 * The disc's length as the game sees it through the container: a plain
 * image's file length (shorter than a full disc when trimmed); for a CISO
 * 1,459,978,240 or, when its blocks are too small for its map to reach that
 * far, the 32,760 blocks the map reaches (its unstored blocks read as zeros);
 * for a GCZ the disc size its header gives. Every disc byte below it can be
 * asked for; none beyond it. 0 for a null handle.
 */
uint64_t port_disc_size(const PortDisc *disc);

/*
 * Whether the image file holds every disc byte below end (the end of the
 * furthest file of the table): a plain image must reach end, a CISO must hold
 * every stored block up to it, a GCZ its last block. Reads nothing from the
 * file. Sets *missing to how many bytes the file lacks (0 when it is whole)
 * and *needed to the length the file needs; either may be null. Returns 0, or
 * -1 for a null handle or a GCZ header whose sizes overflow.
 */
int port_disc_missing(PortDisc *disc, uint64_t end, uint64_t *missing, uint64_t *needed);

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
