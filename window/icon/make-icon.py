#!/usr/bin/env python3
"""Builds Stubwright.ico from palette.txt and the pixel maps pixels-48.txt, pixels-32.txt and
pixels-16.txt. Each map is N lines of N palette characters; every image is stored with 4 bits a
pixel and a 1-bit transparency (AND) mask. The same maps give the PNGs of the icon theme.

    make-icon.py                 rewrite Stubwright.ico next to this script
    make-icon.py --output FILE   write the icon to FILE instead
    make-icon.py --check         exit 1 unless Stubwright.ico is what the sources make
    make-icon.py --png-dir DIR   write DIR/Stubwright-N.png for each size N instead
"""
import argparse
import pathlib
import struct
import sys
import zlib

HERE = pathlib.Path(__file__).resolve().parent
ICON = HERE / "Stubwright.ico"
SIZES = (48, 32, 16)
TRANSPARENT = "."
HEX_DIGITS = "0123456789abcdefABCDEF"


class SourceError(Exception):
    pass


def read_palette(path):
    """Returns the 16 (character, (r, g, b)) entries in palette order."""
    entries = []
    for number, line in enumerate(path.read_text(encoding="ascii").splitlines(), 1):
        fields = line.split()
        if not fields or fields[0].startswith("#"):
            continue
        if len(fields) < 2 or len(fields[0]) != 1 or not is_colour(fields[1]):
            raise SourceError(f"{path.name}:{number}: expected a character and #RRGGBB")
        entries.append((fields[0], tuple(bytes.fromhex(fields[1][1:]))))
    characters = [character for character, _ in entries]
    if len(entries) != 16 or len(set(characters)) != 16:
        raise SourceError(f"{path.name}: needs 16 entries with 16 different characters")
    # Under the mask Windows XORs entry 0 onto the screen, so it must be black to leave it as is.
    if entries[0] != (TRANSPARENT, (0, 0, 0)):
        raise SourceError(f'{path.name}: the first entry must be "{TRANSPARENT} #000000"')
    return entries


def is_colour(text):
    return len(text) == 7 and text[0] == "#" and all(c in HEX_DIGITS for c in text[1:])


def read_pixels(path, size, characters):
    rows = path.read_text(encoding="ascii").splitlines()
    if len(rows) != size or any(len(row) != size for row in rows):
        raise SourceError(f"{path.name}: needs {size} rows of {size} characters")
    for y, row in enumerate(rows, 1):
        for x, character in enumerate(row, 1):
            if character not in characters:
                raise SourceError(f"{path.name}:{y}:{x}: {character!r} is not in the palette")
    return rows


def padded(row_bytes):
    return row_bytes + bytes(-len(row_bytes) % 4)


def encode_image(rows, palette):
    """A BITMAPINFOHEADER image: header, palette, 4-bpp XOR bitmap and 1-bpp AND mask, bottom-up."""
    size = len(rows)
    index = {character: i for i, (character, _) in enumerate(palette)}
    xor = bytearray()
    mask = bytearray()
    for row in reversed(rows):
        indices = [index[c] for c in row] + [0] * (size % 2)
        xor += padded(bytes(hi << 4 | lo for hi, lo in zip(indices[0::2], indices[1::2])))
        bits = [c == TRANSPARENT for c in row] + [False] * (-size % 8)
        mask += padded(bytes(sum(bit << (7 - i) for i, bit in enumerate(bits[at : at + 8]))
                             for at in range(0, len(bits), 8)))
    header = struct.pack("<IiiHHIIiiII", 40, size, 2 * size, 1, 4, 0, len(xor) + len(mask), 0, 0,
                         0, 0)
    colours = b"".join(bytes((b, g, r, 0)) for _, (r, g, b) in palette)
    return header + colours + xor + mask


def png_chunk(kind, data):
    return (struct.pack(">I", len(data)) + kind + data +
            struct.pack(">I", zlib.crc32(kind + data)))


def encode_png(rows, palette):
    """An 8-bit RGBA PNG; transparent pixels are black with alpha 0, as Qt reads them from the
    icon, so that both compare equal pixel for pixel."""
    size = len(rows)
    colour = {character: bytes(rgb) + b"\xff" for character, rgb in palette}
    colour[TRANSPARENT] = bytes(4)
    # Each row opens with filter type 0: the bytes as they are.
    raw = b"".join(b"\0" + b"".join(colour[c] for c in row) for row in rows)
    header = struct.pack(">IIBBBBB", size, size, 8, 6, 0, 0, 0)
    return (b"\x89PNG\r\n\x1a\n" + png_chunk(b"IHDR", header) +
            png_chunk(b"IDAT", zlib.compress(raw, 9)) + png_chunk(b"IEND", b""))


def argb_pixels(rows, palette):
    """The image's pixels as 0xAARRGGBB words, row by row; transparent pixels are 0."""
    colour = {character: 0xFF000000 | r << 16 | g << 8 | b for character, (r, g, b) in palette}
    colour[TRANSPARENT] = 0
    return [colour[c] for row in rows for c in row]


def encode_header(maps, palette):
    lines = ["// Made by make-icon.py from palette.txt and pixels-*.txt: do not edit.",
             "#pragma once", "", "#include <cstdint>", "", "namespace icon {", ""]
    for size in SIZES:
        words = [f"0x{word:08x}u" for word in argb_pixels(maps[size], palette)]
        lines.append(f"inline constexpr std::uint32_t kPixels{size}[{size * size}] = {{")
        lines += ["    " + ", ".join(words[at : at + 8]) + "," for at in range(0, len(words), 8)]
        lines += ["};", ""]
    lines.append("struct Image {")
    lines.append("    int size;")
    lines.append("    const std::uint32_t* pixels;")
    lines.append("};")
    images = ", ".join(f"{{{size}, kPixels{size}}}" for size in SIZES)
    lines += [f"inline constexpr Image kImages[] = {{{images}}};", "", "}  // namespace icon", ""]
    return "\n".join(lines)


def read_maps(source_dir):
    """Returns the palette and {size: rows} for every size."""
    palette = read_palette(source_dir / "palette.txt")
    characters = {character for character, _ in palette}
    return palette, {size: read_pixels(source_dir / f"pixels-{size}.txt", size, characters)
                     for size in SIZES}


def build_icon(source_dir):
    palette, maps = read_maps(source_dir)
    images = [encode_image(maps[size], palette) for size in SIZES]
    directory = struct.pack("<HHH", 0, 1, len(images))
    offset = len(directory) + 16 * len(images)
    for size, image in zip(SIZES, images):
        directory += struct.pack("<BBBBHHII", size, size, 16, 0, 1, 4, len(image), offset)
        offset += len(image)
    return directory + b"".join(images)


def main():
    parser = argparse.ArgumentParser(description="Builds Stubwright.ico from its pixel maps.")
    choice = parser.add_mutually_exclusive_group()
    choice.add_argument("--output", type=pathlib.Path, default=ICON, help="where to write the icon")
    choice.add_argument("--check", action="store_true",
                        help="compare Stubwright.ico with the sources instead of writing it")
    choice.add_argument("--png-dir", type=pathlib.Path,
                        help="write one PNG a size into this folder instead of the icon")
    choice.add_argument("--header", type=pathlib.Path,
                        help="write the images as a C++ header of ARGB pixels instead of the icon")
    arguments = parser.parse_args()
    try:
        if arguments.png_dir or arguments.header:
            palette, maps = read_maps(HERE)
        else:
            icon = build_icon(HERE)
    except SourceError as error:
        sys.exit(f"make-icon.py: {error}")
    if arguments.header:
        arguments.header.parent.mkdir(parents=True, exist_ok=True)
        arguments.header.write_text(encode_header(maps, palette), encoding="ascii")
        return
    if arguments.png_dir:
        arguments.png_dir.mkdir(parents=True, exist_ok=True)
        for size in SIZES:
            (arguments.png_dir / f"Stubwright-{size}.png").write_bytes(
                encode_png(maps[size], palette))
        return
    if arguments.check:
        if not ICON.is_file() or ICON.read_bytes() != icon:
            sys.exit(f"{ICON} is not what palette.txt and pixels-*.txt make: run make-icon.py")
        print(f"{ICON.name} matches its sources")
        return
    arguments.output.write_bytes(icon)


if __name__ == "__main__":
    main()
