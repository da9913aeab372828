"""Design tables of the asset manifest: how every named thing looks, sounds and moves.

gen_manifest.py turns them into data/AssetManifest.xml; check_manifest.py holds the rules the
battle and the board rely on.
"""
