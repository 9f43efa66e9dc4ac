#!/usr/bin/env python3
"""Reads what build/tools/frame-watch.so noted of each frame handed to the display, and finds the frames that no
player should see: black ones between two that are not, and those out of their moment.

    python3 tools/bench/frames.py FILE [--pictures FOLDER]

prints each finding with the seconds since the first frame; with --pictures, writes the frames around each into that
folder as PNG files, the grid's samples blown up. The watcher is preloaded into the game:

    LD_PRELOAD=build/tools/frame-watch.so FIVE_ROWS_WATCH=FILE [FIVE_ROWS_WATCH_GRID=844x390] build/five-rows

Out of its moment is told from the pictures alone, by how the screen changes from frame to frame. A change is abrupt
where over a twentieth of the samples change by more than a fifth of their range at once: a panel, a screen or a
scene that appears or goes in one frame; what moves, fades or grows changes less between two frames. Then a frame is
out of its moment where
- a picture came abruptly and went back as abruptly, within half a second, to what the screen showed before it;
- a picture went abruptly and came back within a second and a half: it had been shown ahead of its time;
- a picture came abruptly and gave way abruptly to another within three frames, and within three frames' time: shown,
  but not for its own moment, or drawn without some of what it shows. A screen that stands still gets no new frame,
  so that one frame of it may stand for seconds.
"""

import struct
import sys
import zlib
from pathlib import Path
from typing import NamedTuple

HEADER = struct.Struct("<QIHHII")
ABRUPT = 0.05  # of the samples
SAMPLE_CHANGED = 51  # of 255, in one channel at least
DARK = 12
MOMENTARY = 3  # frames
MOMENTARY_SECONDS = 3.5 / 60  # three frames' time, and some of the next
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


class Finding(NamedTuple):
    frame: int  # the first frame out of its moment, or the first black one
    until: int  # the frame that follows them
    what: str


def read(path):
    data = Path(path).read_bytes()
    frames, at = [], 0
    while at + HEADER.size <= len(data):
        nanoseconds, kind, columns, rows, width, height = HEADER.unpack_from(data, at)
        at += HEADER.size
        size = columns * rows * 3
        if at + size > len(data):
            break  # the game was killed while it wrote
        frames.append(Frame(nanoseconds / 1e9, kind, columns, rows, width, height, data[at:at + size]))
        at += size
    return frames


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
        elif went - came <= MOMENTARY and frames[went].shown - frames[came].shown <= MOMENTARY_SECONDS:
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
    frames = read(path)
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
    print(f"{len(frames)} frames, {len(found)} finding{'s' if len(found) != 1 else ''}")


if __name__ == "__main__":
    main(sys.argv[1:])
