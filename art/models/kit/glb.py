"""Writes binary glTF. The format is right-handed, so x is negated and triangles are reversed."""

import json
import struct

import numpy as np

from .maths import distinct_rows, quaternion, snapped
from .mesh import COLOR, JOINT_BLEND, JOINTS, NORMAL, POSITION

MIRROR_POINT = np.array([-1, 1, 1])
MIRROR_QUATERNION = np.array([1, -1, -1, 1])
COMPONENT_TYPES = {"uint8": 5121, "uint16": 5123, "uint32": 5125, "float32": 5126}
ELEMENT_TYPES = {1: "SCALAR", 3: "VEC3", 4: "VEC4", 16: "MAT4"}
VERTEX_BUFFER, INDEX_BUFFER = 34962, 34963


def _floats(values):
    """Rounded, so that the last bits of a sine cannot change the file."""
    return (np.round(values, 5) + 0.0).astype(np.float32)


def _numbers(values):
    return (np.round(values, 6) + 0.0).tolist()


class Glb:
    def __init__(self):
        self._document = {"asset": {"version": "2.0"}, "scene": 0, "scenes": [{"nodes": []}]}
        self._buffer = bytearray()

    def add_skeleton(self, joints):
        """Comes before anything else, so that a joint's node has the joint's index."""
        inverse_binds = []
        for index, joint in enumerate(joints):
            position, turn = joint.rest_in(joints)
            node = {
                "name": joint.name,
                "translation": _numbers(position * MIRROR_POINT),
                "rotation": _numbers(quaternion(turn) * MIRROR_QUATERNION),
            }
            children = [child for child, other in enumerate(joints) if other.parent == index]
            self._append("nodes", {**node, "children": children} if children else node)
            bind = np.eye(4)
            bind[:3, :3] = joint.rotation * np.outer(MIRROR_POINT, MIRROR_POINT)
            bind[:3, 3] = joint.position * MIRROR_POINT
            inverse_binds.append(np.linalg.inv(bind).T.ravel())
        self._document["scenes"][0]["nodes"].append(0)
        self._append(
            "skins",
            {
                "joints": list(range(len(joints))),
                "skeleton": 0,
                "inverseBindMatrices": self._accessor(_floats(inverse_binds)),
            },
        )
        return self

    def add_mesh(self, name, mesh, lit=True):
        """A mesh that is not `lit` has its light in its colours, and gets no normals."""
        corners = mesh.corners[:, ::-1].reshape(len(mesh) * 3, -1).copy()
        corners[:, COLOR] = np.round(np.clip(corners[:, COLOR], 0, 1) * 255)
        if not lit:
            corners[:, NORMAL] = 0
        first, indices = distinct_rows(snapped(corners))
        vertices = corners[first]
        opaque = np.full(len(vertices), 255)
        columns = {
            "POSITION": _floats(vertices[:, POSITION] * MIRROR_POINT),
            "COLOR_0": np.column_stack([vertices[:, COLOR], opaque]).astype(np.uint8),
        }
        if lit:
            columns["NORMAL"] = _floats(vertices[:, NORMAL] * MIRROR_POINT)
        node = {"name": name}
        if "skins" in self._document:
            node["skin"] = 0
            unused = np.zeros((len(vertices), 2))
            share = np.round(vertices[:, JOINT_BLEND], 3)
            columns["JOINTS_0"] = np.hstack([vertices[:, JOINTS], unused]).astype(np.uint8)
            columns["WEIGHTS_0"] = _floats(np.column_stack([1 - share, share, unused]))
        attributes = {
            key: self._accessor(values, VERTEX_BUFFER, normalized=key == "COLOR_0") for key, values in columns.items()
        }
        indices = indices.astype(np.uint16 if len(vertices) < 0xFFFF else np.uint32)
        primitive = {"attributes": attributes, "indices": self._accessor(indices, INDEX_BUFFER)}
        node["mesh"] = self._append("meshes", {"name": name, "primitives": [primitive]})
        self._document["scenes"][0]["nodes"].append(self._append("nodes", node))
        return self

    def add_clip(self, name, times, positions, rotations):
        """`positions` and `rotations` map a joint's index to its local value at each time."""
        clock = self._accessor(_floats(times))
        tracks = [(joint, "translation", np.array(keys) * MIRROR_POINT) for joint, keys in positions.items()]
        for joint, matrices in rotations.items():
            keys = np.array([quaternion(matrix) for matrix in matrices])
            for index in range(1, len(keys)):
                if keys[index] @ keys[index - 1] < 0:
                    keys[index] *= -1
            tracks.append((joint, "rotation", keys * MIRROR_QUATERNION))
        self._append(
            "animations",
            {
                "name": name,
                "samplers": [
                    {"input": clock, "output": self._accessor(_floats(keys)), "interpolation": "LINEAR"}
                    for _, _, keys in tracks
                ],
                "channels": [
                    {"sampler": index, "target": {"node": joint, "path": path}}
                    for index, (joint, path, _) in enumerate(tracks)
                ],
            },
        )
        return self

    def to_bytes(self):
        document = {**self._document, "buffers": [{"byteLength": len(self._buffer)}]}
        text = json.dumps(document, separators=(",", ":")).encode()
        text += b" " * (-len(text) % 4)
        body = struct.pack("<I4s", len(text), b"JSON") + text
        body += struct.pack("<I4s", len(self._buffer), b"BIN\0") + self._buffer
        return struct.pack("<4sII", b"glTF", 2, 12 + len(body)) + body

    def _append(self, table, entry):
        self._document.setdefault(table, []).append(entry)
        return len(self._document[table]) - 1

    def _accessor(self, values, target=None, normalized=False):
        values = values.reshape(len(values), -1)
        view = {"buffer": 0, "byteOffset": len(self._buffer), "byteLength": values.nbytes}
        if target:
            view["target"] = target
        self._buffer += values.tobytes() + bytes(-values.nbytes % 4)
        accessor = {
            "bufferView": self._append("bufferViews", view),
            "count": len(values),
            "componentType": COMPONENT_TYPES[values.dtype.name],
            "type": ELEMENT_TYPES[values.shape[1]],
        }
        if normalized:
            accessor["normalized"] = True
        if values.dtype == np.float32:
            accessor.update(min=values.min(axis=0).tolist(), max=values.max(axis=0).tolist())
        return self._append("accessors", accessor)
