#!/usr/bin/env bash
# Signs Windows programs in place with an Authenticode signature (Debian's osslsigncode), SHA-256.
#   sign.sh FILE.exe...
# The certificate comes from the environment:
#   UMNIKON_SIGN_PKCS12       a .pfx/.p12 file with the certificate and its key (a school's or a
#                             publisher's code-signing certificate), and
#   UMNIKON_SIGN_PASS_FILE    a file holding its password (never on the command line); or
#   UMNIKON_SIGN_CERT, UMNIKON_SIGN_KEY   the certificate (chain) and its key as PEM files
#                             (CI's throw-away certificate);
#   UMNIKON_SIGN_TIMESTAMP    optional: an RFC 3161 time-stamping server's URL, so that the
#                             signature stays valid after the certificate expires.
set -euo pipefail
[ $# -gt 0 ] || { echo "usage: $0 FILE.exe..." >&2; exit 2; }
command -v osslsigncode >/dev/null || { echo "sign.sh: osslsigncode is not installed" >&2; exit 1; }

credentials=()
if [ -n "${UMNIKON_SIGN_PKCS12:-}" ]; then
    credentials=(-pkcs12 "$UMNIKON_SIGN_PKCS12")
    [ -n "${UMNIKON_SIGN_PASS_FILE:-}" ] && credentials+=(-readpass "$UMNIKON_SIGN_PASS_FILE")
elif [ -n "${UMNIKON_SIGN_CERT:-}" ] && [ -n "${UMNIKON_SIGN_KEY:-}" ]; then
    credentials=(-certs "$UMNIKON_SIGN_CERT" -key "$UMNIKON_SIGN_KEY")
else
    echo "sign.sh: no certificate: set UMNIKON_SIGN_PKCS12 or UMNIKON_SIGN_CERT and UMNIKON_SIGN_KEY" >&2
    exit 1
fi
timestamp=()
[ -n "${UMNIKON_SIGN_TIMESTAMP:-}" ] && timestamp=(-ts "$UMNIKON_SIGN_TIMESTAMP")

for file in "$@"; do
    signed="$file.signing"
    rm -f "$signed"
    # -n: the name Windows shows in its prompts; a signature already there is replaced.
    osslsigncode sign "${credentials[@]}" "${timestamp[@]}" -h sha256 -n "Umnikon" \
        -in "$file" -out "$signed" >/dev/null
    mv "$signed" "$file"
done
