"""The files that go into the assets as they are: fonts and licences."""

import shutil
from pathlib import Path

from jobs import Job

FROM_PACKAGES = {
    "fonts/title.ttf": "/usr/share/fonts/truetype/rocknroll/RocknRollOne-Regular.ttf",
    "fonts/body.otf": "/usr/share/fonts/opentype/mplus/Mplus2-Bold.otf",
    "licences/rocknroll-one.txt": "/usr/share/doc/fonts-rocknroll/copyright",
    "licences/m-plus.txt": "/usr/share/doc/fonts-mplus/copyright",
    "licences/musescore-general.txt": "/usr/share/doc/musescore-general-soundfont-small/copyright",
    "licences/sdl2.txt": "/usr/share/doc/libsdl2-dev/copyright",
    "licences/sdl2-image.txt": "/usr/share/doc/libsdl2-image-dev/copyright",
    "licences/sdl2-mixer.txt": "/usr/share/doc/libsdl2-mixer-dev/copyright",
    "licences/vorbis.txt": "/usr/share/doc/libvorbis-dev/copyright",
    "licences/freetype.txt": "/usr/share/doc/libfreetype-dev/copyright",
    "licences/libunibreak.txt": "/usr/share/doc/libunibreak-dev/copyright",
    "licences/fmt.txt": "/usr/share/doc/libfmt-dev/copyright",
    "licences/nlohmann-json.txt": "/usr/share/doc/nlohmann-json3-dev/copyright",
}


def jobs(content):
    sources = {output: Path(path) for output, path in FROM_PACKAGES.items()}
    sources.update({f"licences/{path.name}": path for path in content.folder.glob("licences/*")})
    for output, path in sources.items():
        if path.exists():
            inputs = (str(path), path.stat().st_size, path.stat().st_mtime_ns)
            yield Job(output, str(path), inputs, lambda copy, path=path: shutil.copyfile(path, copy))
        else:
            content.report(path, "the file is missing (./play installs its package)")
