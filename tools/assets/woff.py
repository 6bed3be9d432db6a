"""Decoding of WOFF 1.0 font files into the plain TrueType/OpenType (sfnt) file they wrap.

The text renderer of rsvg-convert shapes glyphs from the font file itself and cannot read WOFF, so the
rasteriser gets decoded copies; the program itself loads the WOFF files (FreeType reads them).
"""
import struct
import zlib


class WoffError(ValueError):
    pass


def woff_to_sfnt(data: bytes) -> bytes:
    if len(data) < 44 or data[:4] != b"wOFF":
        raise WoffError("not a WOFF 1.0 file (its signature is %r)" % data[:4])
    flavor, length, num_tables = struct.unpack(">4sIH", data[4:14])
    if length != len(data):
        raise WoffError("WOFF header says %d bytes, the file has %d" % (length, len(data)))
    tables = []
    for i in range(num_tables):
        entry = data[44 + 20 * i: 64 + 20 * i]
        if len(entry) < 20:
            raise WoffError("the table directory is cut short")
        tag, offset, comp_length, orig_length, checksum = struct.unpack(">4sIIII", entry)
        blob = data[offset: offset + comp_length]
        if len(blob) != comp_length:
            raise WoffError("table %r runs past the end of the file" % tag)
        if comp_length < orig_length:
            blob = zlib.decompress(blob)
        if len(blob) != orig_length:
            raise WoffError("table %r decodes to %d bytes, not %d" % (tag, len(blob), orig_length))
        tables.append((tag, checksum, blob))
    tables.sort(key=lambda t: t[0])
    entry_selector = max(0, num_tables.bit_length() - 1)
    search_range = (1 << entry_selector) * 16
    out = bytearray(struct.pack(">4sHHHH", flavor, num_tables, search_range, entry_selector,
                                num_tables * 16 - search_range))
    offset = 12 + 16 * num_tables
    body = bytearray()
    for tag, checksum, blob in tables:
        out += struct.pack(">4sIII", tag, checksum, offset + len(body), len(blob))
        body += blob
        body += b"\0" * (-len(body) % 4)
    return bytes(out + body)
