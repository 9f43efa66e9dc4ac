#!/usr/bin/env python3
"""Reads what build/tools/frame-watch.so noted of each frame handed to the display, and finds the frames that no
player should see: black ones between two that are not, and those out of their moment; and the stills, where the
screen stood still while the game worked.

    python3 tools/bench/frames.py FILE [--pictures FOLDER]

prints each finding, then each still, with the seconds since the first frame; with --pictures, writes the frames
around each finding into that folder as PNG files, the grid's samples blown up. The watcher is preloaded into the game:

    LD_PRELOAD=build/tools/frame-watch.so FIVE_ROWS_WATCH=FILE [FIVE_ROWS_WATCH_GRID=844x390] build/five-rows

Out of its moment is told from the pictures alone, by how the screen changes from frame to frame. A change is abrupt
where over a twentieth of the samples change by more than a fifth of their range at once: a panel, a screen or a
scene that appears or goes in one frame; what moves, fades or grows changes less between two frames. Then a frame is
out of its moment where
- a picture came abruptly and went back as abruptly, within half a second, to what the screen showed before it;
- a picture went abruptly and came back within a second and a half: it had been shown ahead of its time;
- a picture came abruptly and gave way abruptly to another within three frames and a tenth of a second: shown, but
  not for its own moment, or drawn without some of what it shows. A screen at rest sends no frames, so a picture that
  stood still for longer was its own.

A still is a stretch of over two frames (33.3 ms) with no frame handed to the display, over which the game's process
used a third of a core or more, all its threads together: the longest such stretch between two frames, or after the
last one until the watcher's last note, less any 10 ms at either end in which the process used less, and then those
before and after it within the same gap. It is told from the
process's CPU time that the watcher notes beside each frame and every 10 ms, not from what the game logs.
"""

import struct
import sys
import zlib
from pathlib import Path
from typing import NamedTuple

MARK = b"FRWATCH2"  # a file that begins so holds the process's CPU time in each record, and the watcher's notes
HEADER = struct.Struct("<QIHHIIQ")
HEADER_WITHOUT_CPU = struct.Struct("<QIHHII")  # of a file without the mark
NOTE = 2  # the kind of a record that holds no frame, only the time and the CPU time
STILL_MS = 2000 / 60
WORKING = 1 / 3  # of a core
ABRUPT = 0.05  # of the samples
SAMPLE_CHANGED = 51  # of 255, in one channel at least
DARK = 12
MOMENTARY = 3  # frames
MOMENTARY_SECONDS = 0.1
REVERTED_WITHIN = 0.5  # seconds
BACK_WITHIN = 1.5


class Frame(NamedTuple):
    shown: float  # in seconds of the clock that time.monotonic reads
    kind: int  # 0 from a window surface, 1 from a renderer
    columns: int
    rows: int
    width: int
    height: int
    samples: bytes  # RGB, row by row from the top
    cpu: float = None  # the process's CPU time then, in seconds, or None where the watcher did not note it


class Still(NamedTuple):
    since: float  # in seconds of the clock that time.monotonic reads
    until: float  # the next frame, or the watcher's last note
    cpu: float  # seconds of the process's CPU time over it
    frame: int  # the frame that stood, the last one handed to the display before it

    @property
    def ms(self):
        return (self.until - self.since) * 1000

    @property
    def share(self):
        return self.cpu / max(1e-9, self.until - self.since)


class Finding(NamedTuple):
    frame: int  # the first frame out of its moment, or the first black one
    until: int  # the frame that follows them
    what: str


def records(path):
    """The frames and the watcher's notes, in the order they were written."""
    data = Path(path).read_bytes()
    header, at = (HEADER, len(MARK)) if data.startswith(MARK) else (HEADER_WITHOUT_CPU, 0)
    found = []
    while at + header.size <= len(data):
        nanoseconds, kind, columns, rows, width, height, *cpu = header.unpack_from(data, at)
        at += header.size
        size = columns * rows * 3
        if at + size > len(data):
            break  # the game was killed while it wrote
        found.append(Frame(nanoseconds / 1e9, kind, columns, rows, width, height, data[at:at + size],
                           cpu[0] / 1e9 if cpu else None))
        at += size
    return found


def read(path):
    """The frames alone."""
    return [each for each in records(path) if each.kind != NOTE]


def longest_working(points):
    """Of (seconds, CPU seconds) in order, the indices of the first and the last of the longest stretch over which the
    process used WORKING of a core or more, or None: the widest pair whose CPU time grew by a third of their time."""
    values = [cpu - at * WORKING for at, cpu in points]
    lowest = []  # the indices whose value is below every one before them
    for i, value in enumerate(values):
        if not lowest or value < values[lowest[-1]]:
            lowest.append(i)
    best = None
    for j in range(len(values) - 1, -1, -1):
        while lowest and values[lowest[-1]] <= values[j]:
            i = lowest.pop()
            if best is None or points[j][0] - points[i][0] > points[best[1]][0] - points[best[0]][0]:
                best = (i, j)
    return best


def stills(noted, until=None):
    """Each still from the first frame on, in order. `noted` holds the records of one file; those after `until` are
    left out. Records without the CPU time tell none."""
    noted = sorted((each for each in noted if each.cpu is not None and (until is None or each.shown <= until)),
                   key=lambda each: each.shown)
    frames = [i for i, each in enumerate(noted) if each.kind != NOTE]
    found = []

    def idle(points, i):
        """Whether the process used less than WORKING of a core from the point `i` to the next."""
        return points[i + 1][1] - points[i][1] < WORKING * (points[i + 1][0] - points[i][0])

    def within(points, frame):
        if (best := longest_working(points)) is None or best[0] == best[1]:
            return
        i, j = best
        # Without the screen's rest on either side, which the work within may make up for.
        start, end = i, j
        while start < end and idle(points, start):
            start += 1
        while end > start and idle(points, end - 1):
            end -= 1
        if (points[end][0] - points[start][0]) * 1000 <= STILL_MS:
            within(points[:i + 1], frame)  # none within the longest, but there may be one on either side
            within(points[j:], frame)
            return
        within(points[:start + 1], frame)
        found.append(Still(points[start][0], points[end][0], points[end][1] - points[start][1], frame))
        within(points[end:], frame)

    for number, (since, next_frame) in enumerate(zip(frames, frames[1:] + [len(noted) - 1])):
        gap = noted[since:next_frame + 1]
        within([(each.shown, each.cpu) for each in gap], number)
    return found


def changed(a, b):
    """The share of the samples that differ between two frames. Frames of two sizes differ everywhere."""
    if (a.columns, a.rows, a.width, a.height) != (b.columns, b.rows, b.width, b.height):
        return 1.0
    x, y = a.samples, b.samples
    count = 0
    for i in range(0, len(x), 3):
        if (abs(x[i] - y[i]) > SAMPLE_CHANGED or abs(x[i + 1] - y[i + 1]) > SAMPLE_CHANGED or
                abs(x[i + 2] - y[i + 2]) > SAMPLE_CHANGED):
            count += 1
    return count / max(1, a.columns * a.rows)


def black(frame):
    dark = sum(1 for i in range(0, len(frame.samples), 3) if max(frame.samples[i:i + 3]) < DARK)
    return dark >= 0.98 * frame.columns * frame.rows


def stands_out(steps, i):
    """An abrupt change: a large one, and much larger than those of the frames around it, which in a motion are alike."""
    around = sorted(steps[max(1, i - 3):i] + steps[i + 1:i + 4])
    return steps[i] >= ABRUPT and steps[i] >= 3 * around[len(around) // 2] if around else steps[i] >= ABRUPT


def milliseconds(frames, since, until):
    return (frames[until].shown - frames[since].shown) * 1000


def findings(frames):
    """In the order the frames came."""
    found = []
    dark = [black(each) for each in frames]
    i = 0
    while i < len(frames):
        if dark[i] and i > 0 and not dark[i - 1]:
            end = i
            while end < len(frames) and dark[end]:
                end += 1
            if end < len(frames):
                count = end - i
                found.append(Finding(i, end, f"{count} black frame{'s' if count > 1 else ''}, "
                                             f"{milliseconds(frames, i, end):.0f} ms"))
            i = end
        i += 1

    steps = [1.0] + [changed(frames[i - 1], frames[i]) for i in range(1, len(frames))]
    abrupt = [i for i in range(1, len(frames)) if stands_out(steps, i) and not dark[i] and not dark[i - 1]]
    for came, went in zip(abrupt, abrupt[1:]):
        before, shown, after = frames[came - 1], frames[went - 1], frames[went]
        lasted = milliseconds(frames, came, went)
        if frames[went].shown - frames[came].shown <= REVERTED_WITHIN and changed(after, before) < 0.5 * steps[went]:
            found.append(Finding(came, went, f"shown for {lasted:.0f} ms, then the picture before it again"))
            continue
        back = None
        # A picture that stood long and came back after a moment was not the one out of its moment: what stood
        # between was.
        for later in range(went + 1, len(frames) if frames[went].shown - frames[came].shown <= REVERTED_WITHIN else 0):
            if frames[later].shown - after.shown > BACK_WITHIN:
                break
            if changed(frames[later], shown) < 0.25 * steps[went]:
                back = later
                break
        if back is not None:
            found.append(Finding(came, went, f"shown for {lasted:.0f} ms, gone, and back "
                                             f"{milliseconds(frames, went, back):.0f} ms later: ahead of its time"))
        elif went - came <= MOMENTARY and lasted <= MOMENTARY_SECONDS * 1000:
            found.append(Finding(came, went, f"shown for {lasted:.0f} ms, then another picture at once"))
    found.sort()
    return found


def png(frame, path, most=1280):
    """The samples blown up to a picture no wider than `most`, each a block of pixels."""
    zoom = max(1, most // frame.columns)
    rows = []
    for row in range(frame.rows):
        line = frame.samples[row * frame.columns * 3:(row + 1) * frame.columns * 3]
        wide = b"".join(line[i:i + 3] * zoom for i in range(0, len(line), 3))
        rows.extend([b"\0" + wide] * zoom)

    def chunk(kind, body):
        return struct.pack(">I", len(body)) + kind + body + struct.pack(">I", zlib.crc32(kind + body))

    header = struct.pack(">IIBBBBB", frame.columns * zoom, frame.rows * zoom, 8, 2, 0, 0, 0)
    Path(path).write_bytes(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) +
                           chunk(b"IDAT", zlib.compress(b"".join(rows))) + chunk(b"IEND", b""))


def main(arguments):
    path = arguments[0]
    folder = Path(arguments[arguments.index("--pictures") + 1]) if "--pictures" in arguments else None
    noted = records(path)
    frames = [each for each in noted if each.kind != NOTE]
    if not frames:
        sys.exit(f"{path}: no frames")
    found = findings(frames)
    start = frames[0].shown
    for each in found:
        print(f"{frames[each.frame].shown - start:8.3f} s  frame {each.frame}: {each.what}")
        if folder:
            folder.mkdir(parents=True, exist_ok=True)
            for index in range(max(0, each.frame - 1), min(len(frames), each.until + 1)):
                png(frames[index], folder / f"{each.frame:05d}-{index:05d}.png")
    standing = stills(noted)
    for each in standing:
        print(f"{each.since - start:8.3f} s  after frame {each.frame}: still {each.ms:.0f} ms, "
              f"the process at {each.share * 100:.0f} % of a core")
    print(f"{len(frames)} frames, {len(found)} finding{'s' if len(found) != 1 else ''}, "
          f"{len(standing)} still{'s' if len(standing) != 1 else ''}")


if __name__ == "__main__":
    main(sys.argv[1:])
