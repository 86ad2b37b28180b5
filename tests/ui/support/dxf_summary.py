"""Reads DXF files with ezdxf and prints what the tests check, as a JSON list with one entry
per file: the audit's errors and fixes, the units, the layers and each model-space entity
with its geometry. One process for many files: loading ezdxf takes most of a second."""
import json
import sys

try:
    import ezdxf
except ImportError:
    sys.exit("python3-ezdxf is missing: scripts/setup.sh installs it (apt-get install python3-ezdxf)")


def xy(vector):
    return [vector[0], vector[1]]


def summary(entity):
    kind = entity.dxftype()
    row = {"type": kind, "layer": entity.dxf.layer}
    if kind == "CIRCLE":
        row.update(center=xy(entity.dxf.center), radius=entity.dxf.radius)
    elif kind == "LWPOLYLINE":
        row.update(points=[[x, y] for x, y in entity.get_points("xy")], closed=entity.closed)
    elif kind == "TEXT":
        row.update(text=entity.dxf.text, at=xy(entity.get_pos()[1]), height=entity.dxf.height)
    elif kind == "DIMENSION":
        block = entity.get_geometry_block()
        row.update(measurement=entity.get_measurement(), start=xy(entity.dxf.defpoint2), end=xy(entity.dxf.defpoint3),
                   angle=entity.dxf.angle, drawn=[e.dxftype() for e in block] if block else [],
                   texts=[e.dxf.text for e in block.query("TEXT")] if block else [])
    return row


def read(path):
    doc = ezdxf.readfile(path)
    auditor = doc.audit()
    return {
        "version": doc.dxfversion,
        "errors": [str(error.message) for error in auditor.errors],
        "fixes": [str(fix.message) for fix in auditor.fixes],
        "insunits": doc.header.get("$INSUNITS"),
        "layers": sorted(layer.dxf.name for layer in doc.layers),
        "entities": [summary(entity) for entity in doc.modelspace()],
    }


print(json.dumps([read(path) for path in sys.argv[1:]]))
