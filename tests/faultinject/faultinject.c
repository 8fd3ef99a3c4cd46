/*
 * Preloaded into a process under test: counts the file calls it makes inside
 * one folder and fails one of them on request.
 *
 *   PM_FAULT_DIR     absolute folder; only calls on paths inside it, on
 *                    descriptors opened from them, or relative to such a
 *                    descriptor, count
 *   PM_FAULT_LOG     file that gets one line "N family call" per counted call
 *   PM_FAULT_ONLY    count only this family (open, read, write, copy, sync
 *                    (fsync, fdatasync, syncfs), rename, mkdir, unlink,
 *                    close, flock, thread); thread counts every
 *                    pthread_create, and only when named here
 *   PM_FAULT_FAIL    the counted call N (from 1) fails instead of running...
 *   PM_FAULT_ERRNO   ...with this errno (a number)
 *   PM_FAULT_WHERE   when set, each log line ends in " PATH": what the call
 *                    works on (a descriptor's file, a rename's destination)
 *   PM_FAULT_RENAME_FROM, PM_FAULT_RENAME_TO
 *                    before counted call PM_FAULT_FAIL runs (it then does not
 *                    fail), rename FROM onto TO, as another process would
 *
 *   PM_FAULT_MALLOC_FROM
 *                    every malloc of at least this many bytes fails with
 *                    ENOMEM, as on a machine out of memory (needs no folder)
 *
 * A close or fclose that is failed still releases the descriptor, as Linux
 * does on any error from close.
 */
#define _GNU_SOURCE
#include <dlfcn.h>
#include <errno.h>
#include <fcntl.h>
#include <limits.h>
#include <pthread.h>
#include <stdarg.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <unistd.h>

/* Descriptors at or above this number are never tracked, so calls on them are never counted. */
#define MAX_FD 65536

/* Holds PM_FAULT_DIR with its trailing slashes removed; dirLen is its length. */
static char dir[PATH_MAX];
static size_t dirLen;
static const char *only;
/* Zero, the value used when PM_FAULT_FAIL is unset or not a number, matches no call, because
   counting starts at 1. */
static long failAt;
static int failErrno = EIO;
static const char *renameFrom;
static const char *renameTo;
static int logFd = -1;
static int logWhere;
/* Shared by all threads and changed only atomically, so every counted call gets a distinct number. */
static long counter;
/* One flag per descriptor, set when it was opened on a path inside the folder. */
static unsigned char ours[MAX_FD];
/* Set last in setUp; until then pathIsOurs treats every path as outside the folder. */
static int ready;
/* Zero leaves malloc untouched. */
static size_t mallocFrom;

/* These four are resolved in the constructor because setUp and the common open and rename paths
   call them directly; the other wrappers resolve theirs lazily through NEXT. */
static int (*real_open)(const char *, int, ...);
static int (*real_openat)(int, const char *, int, ...);
static FILE *(*real_fopen)(const char *, const char *);
static int (*real_rename)(const char *, const char *);

__attribute__((constructor)) static void setUp(void)
{
    const char *d = getenv("PM_FAULT_DIR");
    const char *log = getenv("PM_FAULT_LOG");
    const char *fail = getenv("PM_FAULT_FAIL");
    const char *code = getenv("PM_FAULT_ERRNO");
    const char *from = getenv("PM_FAULT_MALLOC_FROM");
    /* The malloc threshold is read before the folder check, so it works without PM_FAULT_DIR. */
    if (from && *from)
        mallocFrom = (size_t)strtoull(from, NULL, 10);
    real_open = (int (*)(const char *, int, ...))dlsym(RTLD_NEXT, "open");
    real_openat = (int (*)(int, const char *, int, ...))dlsym(RTLD_NEXT, "openat");
    real_fopen = (FILE * (*)(const char *, const char *)) dlsym(RTLD_NEXT, "fopen");
    real_rename = (int (*)(const char *, const char *))dlsym(RTLD_NEXT, "rename");
    /* With no folder, or one too long to copy, ready stays 0 and no file call is ever counted. */
    if (!d || !*d || strlen(d) >= sizeof dir - 1)
        return;
    strcpy(dir, d);
    dirLen = strlen(dir);
    /* Trailing slashes are stripped but a lone "/" is kept; for example, "/tmp/x//" becomes
       "/tmp/x". */
    while (dirLen > 1 && dir[dirLen - 1] == '/')
        dir[--dirLen] = '\0';
    only = getenv("PM_FAULT_ONLY");
    failAt = fail ? atol(fail) : 0;
    if (code && *code)
        failErrno = atoi(code);
    renameFrom = getenv("PM_FAULT_RENAME_FROM");
    renameTo = getenv("PM_FAULT_RENAME_TO");
    logWhere = getenv("PM_FAULT_WHERE") != NULL;
    /* The log is opened through real_open, so opening it is never counted; O_APPEND makes each
       line go to the end even when threads write at once. */
    if (log && *log)
        logFd = real_open(log, O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
    ready = 1;
}

static int inside(const char *path)
{
    /* The path must match the folder and then end or continue with '/'. With "/tmp/x", both
       "/tmp/x" and "/tmp/x/a" match, but "/tmp/xy" does not. */
    return strncmp(path, dir, dirLen) == 0 && (path[dirLen] == '/' || path[dirLen] == '\0');
}

static int fdIsOurs(int fd)
{
    return fd >= 0 && fd < MAX_FD && __atomic_load_n(&ours[fd], __ATOMIC_RELAXED);
}

static void markFd(int fd, int mine)
{
    if (fd >= 0 && fd < MAX_FD)
        __atomic_store_n(&ours[fd], (unsigned char)mine, __ATOMIC_RELAXED);
}

/* Whether a path (relative to dirFd) lies inside the folder. */
static int pathIsOurs(int dirFd, const char *path)
{
    if (!ready || !path)
        return 0;
    /* A /proc/self/fd/N path counts as ours when descriptor N is marked. */
    if (strncmp(path, "/proc/self/fd/", 14) == 0)
        return fdIsOurs(atoi(path + 14));
    if (path[0] == '/')
        return inside(path);
    /* A path relative to a directory descriptor counts as ours when that descriptor was opened
       inside the folder. */
    if (dirFd != AT_FDCWD)
        return fdIsOurs(dirFd);
    char cwd[PATH_MAX];
    /* A path relative to the working directory counts as ours when the working directory lies
       inside the folder. */
    return getcwd(cwd, sizeof cwd) && inside(cwd);
}

/* The file a descriptor is open on, for the log. */
static void fdPath(int fd, char *out, size_t size)
{
    char link[64];
    snprintf(link, sizeof link, "/proc/self/fd/%d", fd);
    /* readlink writes no terminator; on failure the result is the empty string. */
    const ssize_t n = readlink(link, out, size - 1);
    out[n > 0 ? n : 0] = '\0';
}

/* A path relative to dirFd, made absolute for the log. */
static void atPath(int dirFd, const char *path, char *out, size_t size)
{
    if (path[0] == '/') {
        snprintf(out, size, "%s", path);
        return;
    }
    char base[PATH_MAX];
    if (dirFd == AT_FDCWD) {
        if (!getcwd(base, sizeof base))
            base[0] = '\0';
    } else {
        fdPath(dirFd, base, sizeof base);
    }
    const size_t b = strlen(base), p = strlen(path);
    /* A path too long to fit is logged as empty rather than cut short. */
    if (b + 1 + p >= size) {
        out[0] = '\0';
        return;
    }
    memcpy(out, base, b);
    out[b] = '/';
    memcpy(out + b + 1, path, p + 1);
}

/* Counts a call of ours; returns 1 when this one is to fail (errno set).
   where, when not null, is logged with it under PM_FAULT_WHERE. */
static int countedAt(const char *family, const char *call, const char *where)
{
    /* Calls of other families are not counted, so they never advance the counter. */
    if (only && strcmp(only, family) != 0)
        return 0;
    /* errno is saved because snprintf and write may change it. */
    const int saved = errno;
    const long n = __atomic_add_fetch(&counter, 1, __ATOMIC_SEQ_CST);
    if (logFd >= 0) {
        char line[96 + PATH_MAX];
        const int len = logWhere && where
            ? snprintf(line, sizeof line, "%ld %s %s %s\n", n, family, call, where)
            : snprintf(line, sizeof line, "%ld %s %s\n", n, family, call);
        /* The result of write is discarded; a failed log line never changes the counted call. */
        if (len > 0 && write(logFd, line, (size_t)len) < 0) {
        }
    }
    errno = saved;
    if (n != failAt)
        return 0;
    /* With both rename variables set, the chosen call runs normally after the other rename has
       happened, instead of failing. */
    if (renameFrom && renameTo) {
        real_rename(renameFrom, renameTo);
        errno = saved;
        return 0;
    }
    errno = failErrno;
    return 1;
}

static int counted(const char *family, const char *call)
{
    return countedAt(family, call, NULL);
}

static int countedFd(const char *family, const char *call, int fd)
{
    /* The descriptor's file is looked up only when lines are to carry a path. */
    char where[PATH_MAX];
    if (logWhere)
        fdPath(fd, where, sizeof where);
    return countedAt(family, call, logWhere ? where : NULL);
}

static int countedRename(const char *call, int toDir, const char *to)
{
    char where[PATH_MAX];
    if (logWhere)
        atPath(toDir, to, where, sizeof where);
    return countedAt("rename", call, logWhere ? where : NULL);
}

/* Each wrapper gets its own static pointer, looked up on its first call. */
#define NEXT(type, name, args) \
    static type(*real) args;  \
    if (!real)                \
        real = (type(*) args)dlsym(RTLD_NEXT, name);

static int openCommon(const char *name, int dirFd, const char *path, int flags, mode_t mode)
{
    /* The check comes before the call, so the new descriptor gets its flag. A failed open returns
       -1 without calling the real open. */
    const int mine = pathIsOurs(dirFd, path);
    if (mine && counted("open", name))
        return -1;
    /* Only open with AT_FDCWD goes to real_open; openat always goes to real_openat, even with
       AT_FDCWD. */
    const int fd = dirFd == AT_FDCWD && strcmp(name, "openat") != 0 ? real_open(path, flags, mode)
                                                                     : real_openat(dirFd, path, flags, mode);
    /* Writing 0 for an outside path also clears a flag left on a reused descriptor number. */
    if (fd >= 0)
        markFd(fd, mine);
    return fd;
}

static mode_t modeArg(int flags, va_list ap)
{
    /* O_TMPFILE includes the O_DIRECTORY bit, so all its bits are compared; the mode argument is
       read only when one of the two flags asks for it. */
    return (flags & O_CREAT) || (flags & O_TMPFILE) == O_TMPFILE ? (mode_t)va_arg(ap, int) : 0;
}

int open(const char *path, int flags, ...)
{
    va_list ap;
    va_start(ap, flags);
    const mode_t mode = modeArg(flags, ap);
    va_end(ap);
    return openCommon("open", AT_FDCWD, path, flags, mode);
}

int open64(const char *path, int flags, ...)
{
    va_list ap;
    va_start(ap, flags);
    const mode_t mode = modeArg(flags, ap);
    va_end(ap);
    /* open64 is logged under the same call name as open. */
    return openCommon("open", AT_FDCWD, path, flags, mode);
}

int openat(int dirFd, const char *path, int flags, ...)
{
    va_list ap;
    va_start(ap, flags);
    const mode_t mode = modeArg(flags, ap);
    va_end(ap);
    return openCommon("openat", dirFd, path, flags, mode);
}

int openat64(int dirFd, const char *path, int flags, ...)
{
    va_list ap;
    va_start(ap, flags);
    const mode_t mode = modeArg(flags, ap);
    va_end(ap);
    return openCommon("openat", dirFd, path, flags, mode);
}

static FILE *fopenCommon(const char *path, const char *how)
{
    const int mine = pathIsOurs(AT_FDCWD, path);
    if (mine && counted("open", "fopen"))
        return NULL;
    FILE *f = real_fopen(path, how);
    if (f)
        markFd(fileno(f), mine);
    return f;
}

FILE *fopen(const char *path, const char *how) { return fopenCommon(path, how); }
FILE *fopen64(const char *path, const char *how) { return fopenCommon(path, how); }

ssize_t read(int fd, void *buf, size_t n)
{
    NEXT(ssize_t, "read", (int, void *, size_t))
    if (fdIsOurs(fd) && counted("read", "read"))
        return -1;
    return real(fd, buf, n);
}

ssize_t pread(int fd, void *buf, size_t n, off_t at)
{
    NEXT(ssize_t, "pread", (int, void *, size_t, off_t))
    if (fdIsOurs(fd) && counted("read", "pread"))
        return -1;
    return real(fd, buf, n, at);
}

ssize_t pread64(int fd, void *buf, size_t n, off_t at)
{
    NEXT(ssize_t, "pread64", (int, void *, size_t, off_t))
    if (fdIsOurs(fd) && counted("read", "pread"))
        return -1;
    return real(fd, buf, n, at);
}

size_t fread(void *buf, size_t size, size_t n, FILE *f)
{
    NEXT(size_t, "fread", (void *, size_t, size_t, FILE *))
    if (f && fdIsOurs(fileno(f)) && counted("read", "fread"))
        return 0;
    return real(buf, size, n, f);
}

ssize_t write(int fd, const void *buf, size_t n)
{
    NEXT(ssize_t, "write", (int, const void *, size_t))
    if (fdIsOurs(fd) && counted("write", "write"))
        return -1;
    return real(fd, buf, n);
}

ssize_t pwrite(int fd, const void *buf, size_t n, off_t at)
{
    NEXT(ssize_t, "pwrite", (int, const void *, size_t, off_t))
    if (fdIsOurs(fd) && counted("write", "pwrite"))
        return -1;
    return real(fd, buf, n, at);
}

ssize_t pwrite64(int fd, const void *buf, size_t n, off_t at)
{
    NEXT(ssize_t, "pwrite64", (int, const void *, size_t, off_t))
    if (fdIsOurs(fd) && counted("write", "pwrite"))
        return -1;
    return real(fd, buf, n, at);
}

ssize_t copy_file_range(int in, off_t *inAt, int out, off_t *outAt, size_t n, unsigned flags)
{
    NEXT(ssize_t, "copy_file_range", (int, off_t *, int, off_t *, size_t, unsigned))
    if ((fdIsOurs(in) || fdIsOurs(out)) && counted("copy", "copy_file_range"))
        return -1;
    return real(in, inAt, out, outAt, n, flags);
}

int fsync(int fd)
{
    NEXT(int, "fsync", (int))
    if (fdIsOurs(fd) && countedFd("sync", "fsync", fd))
        return -1;
    return real(fd);
}

int fdatasync(int fd)
{
    NEXT(int, "fdatasync", (int))
    if (fdIsOurs(fd) && countedFd("sync", "fdatasync", fd))
        return -1;
    return real(fd);
}

int syncfs(int fd)
{
    NEXT(int, "syncfs", (int))
    if (fdIsOurs(fd) && countedFd("sync", "syncfs", fd))
        return -1;
    return real(fd);
}

int rename(const char *from, const char *to)
{
    /* The call counts when either name is inside the folder; the log names the destination. */
    if ((pathIsOurs(AT_FDCWD, from) || pathIsOurs(AT_FDCWD, to)) && countedRename("rename", AT_FDCWD, to))
        return -1;
    return real_rename(from, to);
}

int renameat(int fromDir, const char *from, int toDir, const char *to)
{
    NEXT(int, "renameat", (int, const char *, int, const char *))
    if ((pathIsOurs(fromDir, from) || pathIsOurs(toDir, to)) && countedRename("renameat", toDir, to))
        return -1;
    return real(fromDir, from, toDir, to);
}

int renameat2(int fromDir, const char *from, int toDir, const char *to, unsigned flags)
{
    NEXT(int, "renameat2", (int, const char *, int, const char *, unsigned))
    if ((pathIsOurs(fromDir, from) || pathIsOurs(toDir, to)) && countedRename("renameat2", toDir, to))
        return -1;
    return real(fromDir, from, toDir, to, flags);
}

int linkat(int fromDir, const char *from, int toDir, const char *to, int flags)
{
    NEXT(int, "linkat", (int, const char *, int, const char *, int))
    if ((pathIsOurs(fromDir, from) || pathIsOurs(toDir, to)) && countedRename("linkat", toDir, to))
        return -1;
    return real(fromDir, from, toDir, to, flags);
}

int mkdir(const char *path, mode_t mode)
{
    NEXT(int, "mkdir", (const char *, mode_t))
    if (pathIsOurs(AT_FDCWD, path) && counted("mkdir", "mkdir"))
        return -1;
    return real(path, mode);
}

int mkdirat(int dirFd, const char *path, mode_t mode)
{
    NEXT(int, "mkdirat", (int, const char *, mode_t))
    if (pathIsOurs(dirFd, path) && counted("mkdir", "mkdirat"))
        return -1;
    return real(dirFd, path, mode);
}

int unlink(const char *path)
{
    NEXT(int, "unlink", (const char *))
    if (pathIsOurs(AT_FDCWD, path) && counted("unlink", "unlink"))
        return -1;
    return real(path);
}

int unlinkat(int dirFd, const char *path, int flags)
{
    NEXT(int, "unlinkat", (int, const char *, int))
    if (pathIsOurs(dirFd, path) && counted("unlink", "unlinkat"))
        return -1;
    return real(dirFd, path, flags);
}

int rmdir(const char *path)
{
    NEXT(int, "rmdir", (const char *))
    if (pathIsOurs(AT_FDCWD, path) && counted("unlink", "rmdir"))
        return -1;
    return real(path);
}

int close(int fd)
{
    NEXT(int, "close", (int))
    const int mine = fdIsOurs(fd);
    /* The flag is cleared before the real close, so a number reused by another thread afterwards
       starts clear. */
    markFd(fd, 0);
    const int failed = mine && counted("close", "close");
    const int saved = errno;
    /* The descriptor is released even when the call is made to fail, and errno is then put back to
       the injected value. */
    const int rc = real(fd);
    if (failed) {
        errno = saved;
        return -1;
    }
    return rc;
}

int fclose(FILE *f)
{
    NEXT(int, "fclose", (FILE *))
    const int fd = f ? fileno(f) : -1;
    const int mine = fdIsOurs(fd);
    markFd(fd, 0);
    const int failed = mine && counted("close", "fclose");
    const int saved = errno;
    /* As with close, the stream is really closed before the injected failure is reported as EOF. */
    const int rc = real(f);
    if (failed) {
        errno = saved;
        return EOF;
    }
    return rc;
}

int flock(int fd, int how)
{
    NEXT(int, "flock", (int, int))
    if (fdIsOurs(fd) && counted("flock", "flock"))
        return -1;
    return real(fd, how);
}

int pthread_create(pthread_t *thread, const pthread_attr_t *attr, void *(*start)(void *), void *arg)
{
    NEXT(int, "pthread_create", (pthread_t *, const pthread_attr_t *, void *(*)(void *), void *));
    /* Counted only when asked for by name, so the other families keep their
       numbers. The failure is the result, as pthread_create gives it. */
    if (ready && only && strcmp(only, "thread") == 0 && counted("thread", "pthread_create"))
        return errno;
    /* Calls are passed through unless the thread family is named in PM_FAULT_ONLY. */
    return real(thread, attr, start, arg);
}

/* Declared here so the wrapper can reach the C library's allocator without calling itself. */
extern void *__libc_malloc(size_t size);

void *malloc(size_t size)
{
    /* Requests below the threshold, and all requests when it is zero, go straight to the library
       allocator. */
    if (mallocFrom && size >= mallocFrom) {
        errno = ENOMEM;
        return NULL;
    }
    return __libc_malloc(size);
}
