"""A small modelling library.

Everything is modelled in the game's own coordinates (x right, y up, z forward, Euler angles in
degrees about z, then x, then y); only the glTF writer knows about the file format's handedness.
"""
