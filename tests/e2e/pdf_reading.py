"""What a reader sees of the drawn pages, read with poppler's tools (pdfinfo,
pdftotext, pdftoppm) and by parsing SVG and PNG: the document information,
the text of each page, the words of a page with their boxes, and a font
configuration without fonts, under which the pages cannot be drawn."""

import os
import re
import struct
import subprocess
import xml.etree.ElementTree as ElementTree


def pdf_info(data):
    """pdfinfo's fields of PDF bytes (Title, Creator, Pages, ...)."""
    r = subprocess.run(["pdfinfo", "-enc", "UTF-8", "-isodates", "-"], input=data, capture_output=True, check=True)
    fields = {}
    for line in r.stdout.decode("utf-8").splitlines():
        name, _, value = line.partition(":")
        fields[name] = value.strip()
    return fields


def pdf_pages(data):
    """The text of each page of PDF bytes, as pdftotext reads it (words in
    reading order, lines as they stand)."""
    r = subprocess.run(["pdftotext", "-enc", "UTF-8", "-", "-"], input=data, capture_output=True, check=True)
    pages = r.stdout.decode("utf-8").split("\f")
    return pages[:-1] if pages and pages[-1] == "" else pages


def pdf_words(data):
    """The words of each page with their boxes, in points from the top left:
    a list per page of (text, x_min, y_min, x_max, y_max)."""
    r = subprocess.run(["pdftotext", "-bbox", "-enc", "UTF-8", "-", "-"], input=data, capture_output=True, check=True)
    pages = []
    for m in re.finditer(r'<page [^>]*>|<word xMin="([0-9.]+)" yMin="([0-9.]+)" xMax="([0-9.]+)" yMax="([0-9.]+)">'
                         r'([^<]*)</word>', r.stdout.decode("utf-8")):
        if m.group(0).startswith("<page"):
            pages.append([])
        else:
            pages[-1].append((m.group(5), *(float(m.group(k)) for k in range(1, 5))))
    return pages


def svg_size(data):
    """The width and height an SVG file gives its page, e.g. ("595.276pt", "841.89pt")."""
    root = ElementTree.fromstring(data)
    return root.get("width"), root.get("height")


def png_header(data):
    """A PNG file's width and height in pixels and its resolution in dots per
    inch (from its pHYs chunk; None without one)."""
    assert data[:8] == b"\x89PNG\r\n\x1a\n", data[:8]
    width, height = struct.unpack(">II", data[16:24])
    dpi = None
    at = 8
    while at < len(data):
        length, kind = struct.unpack(">I4s", data[at:at + 8])
        if kind == b"pHYs":
            per_metre, _, unit = struct.unpack(">IIB", data[at + 8:at + 17])
            dpi = round(per_metre * 0.0254) if unit == 1 else None
        at += 12 + length
    return width, height, dpi


def no_fonts(folder):
    """The environment of a fontconfig that finds no font at all (written
    into folder)."""
    path = os.path.join(folder, "no-fonts.conf")
    with open(path, "w") as f:
        f.write('<?xml version="1.0"?>\n<!DOCTYPE fontconfig SYSTEM "fonts.dtd">\n'
                f"<fontconfig><cachedir>{folder}/fontconfig-cache</cachedir></fontconfig>\n")
    return {"FONTCONFIG_FILE": path}
