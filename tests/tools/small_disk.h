#pragma once

#include <QDir>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

#include <fcntl.h>
#include <sched.h>
#include <signal.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <unistd.h>

// A small file system of the test's own: a tmpfs, mounted where it can be in a mount
// namespace of this process alone, so that it is gone with the process however the test
// ends. Mounting needs root (the CI runs as root); `why` says why it could not be had.
class SmallDisk {
  public:
    // Mounts `kib` KiB at a new temporary folder.
    bool mount(int kib, QString &why) {
        ownNamespace();
        const QByteArray options = "size=" + QByteArray::number(kib) + "k,mode=0777";
        if (::mount("tmpfs", QFile::encodeName(root_.path()).constData(), "tmpfs", 0,
                    options.constData()) != 0) {
            why = QStringLiteral("cannot mount a small file system here (needs root)");
            return false;
        }
        mounted_ = true;
        return true;
    }
    ~SmallDisk() {
        if (mounted_)
            ::umount2(QFile::encodeName(root_.path()).constData(), MNT_DETACH);
    }

    QString path() const { return root_.path(); }
    QString filePath(const QString &name) const { return root_.filePath(name); }

    // Takes every free byte with a file "fyll" until the disk refuses more.
    void fill() {
        const int fd = ::open(QFile::encodeName(filePath(filler)).constData(),
                              O_WRONLY | O_CREAT | O_APPEND, 0644);
        const QByteArray block(4096, 'f');
        while (::write(fd, block.constData(), block.size()) > 0)
            ;
        for (int n = 512; n > 0; n /= 2) // the last part of a block
            while (::write(fd, block.constData(), n) > 0)
                ;
        ::close(fd);
    }
    void empty() { QFile::remove(filePath(filler)); }
    bool readOnly(bool on) {
        const unsigned long flags = MS_REMOUNT | (on ? MS_RDONLY : 0);
        return ::mount("tmpfs", QFile::encodeName(root_.path()).constData(), "tmpfs", flags,
                       nullptr) == 0;
    }

    static constexpr const char *filler = "fyll";

  private:
    // Once per process; a process that already runs threads cannot have a namespace of
    // its own, and mounts where everyone sees it until the disk is destroyed.
    static void ownNamespace() {
        static const bool made = ::unshare(CLONE_NEWNS) == 0 &&
                                 ::mount("none", "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0;
        (void)made;
    }

    QTemporaryDir root_;
    bool mounted_ = false;
};

// Every file written by this process from now on is cut at one byte, as a disk that
// refuses the write would: the writer sees a failed write, the file system stays as it
// was. Holds until destroyed.
class RefusedWrites {
  public:
    RefusedWrites() {
        ::getrlimit(RLIMIT_FSIZE, &before_);
        ::signal(SIGXFSZ, SIG_IGN);
        const rlimit one{1, before_.rlim_max};
        ::setrlimit(RLIMIT_FSIZE, &one);
    }
    ~RefusedWrites() { ::setrlimit(RLIMIT_FSIZE, &before_); }
    RefusedWrites(const RefusedWrites &) = delete;
    RefusedWrites &operator=(const RefusedWrites &) = delete;

  private:
    rlimit before_{};
};
