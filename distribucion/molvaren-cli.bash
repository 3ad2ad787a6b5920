# Terminación de bash para molvaren-cli: las órdenes, las opciones de cada
# orden y sus valores (idiomas, carpetas, ficheros .xml y los códigos de las
# plantillas del fichero ya escrito). No necesita bash-completion.

_molvaren_cli_plantillas()
{
    # Códigos de las plantillas horarias del documento, si es legible.
    [[ -r $1 ]] || return
    grep -o '<plantilla_horario[^>]*' -- "$1" 2>/dev/null |
        sed -n 's/.*[[:space:]]codigo="\([^"]*\)".*/\1/p'
}

_molvaren_cli()
{
    local cur="${COMP_WORDS[COMP_CWORD]}" prev="" orden="" fichero="" i palabra
    ((COMP_CWORD > 0)) && prev="${COMP_WORDS[COMP_CWORD - 1]}"
    COMPREPLY=()

    for ((i = 1; i < COMP_CWORD; i++)); do
        palabra="${COMP_WORDS[i]}"
        if [[ -z $orden ]]; then
            case $palabra in exportar | importar | informe | copias | restaurar) orden=$palabra ;; esac
        elif [[ -z $fichero && $palabra != -* ]]; then
            case ${COMP_WORDS[i - 1]} in
            --carpeta | --plantilla | --idioma | --curso | --comparar | --salida) ;;
            *) fichero=$palabra ;;
            esac
        fi
    done

    case $prev in
    --carpeta)
        COMPREPLY=($(compgen -d -- "$cur"))
        return
        ;;
    --idioma)
        COMPREPLY=($(compgen -W "valencia castellano" -- "$cur"))
        return
        ;;
    --plantilla)
        COMPREPLY=($(compgen -W "$(_molvaren_cli_plantillas "${fichero/#\~/$HOME}")" -- "$cur"))
        return
        ;;
    --curso)
        return
        ;;
    --comparar)
        COMPREPLY=($(compgen -f -X '!*.[xX][mM][lL]' -- "$cur") $(compgen -d -- "$cur"))
        return
        ;;
    --salida)
        COMPREPLY=($(compgen -f -- "$cur"))
        return
        ;;
    esac

    if [[ -z $orden ]]; then
        COMPREPLY=($(compgen -W "exportar importar informe copias restaurar --help" -- "$cur"))
        return
    fi

    local opciones
    case $orden in
    exportar) opciones="--carpeta --plantilla --idioma --todas-plantillas --dejar-sin-clases --detalle --help" ;;
    importar) opciones="--carpeta --plantilla --curso --idioma --otro-centro --sin-informe --help" ;;
    informe) opciones="--comparar --salida --help" ;;
    copias | restaurar) opciones="--carpeta --help" ;;
    esac
    # Sin documento: sólo opciones (la copia de restaurar la dice copias).
    if [[ $orden == copias || $orden == restaurar ]]; then
        COMPREPLY=($(compgen -W "$opciones" -- "$cur"))
        return
    fi
    if [[ $cur == -* || -n $fichero ]]; then
        COMPREPLY=($(compgen -W "$opciones" -- "$cur"))
        return
    fi
    # El documento de ITACA: ficheros .xml y carpetas para llegar a ellos.
    COMPREPLY=($(compgen -f -X '!*.[xX][mM][lL]' -- "$cur") $(compgen -d -- "$cur"))
}

complete -o filenames -F _molvaren_cli molvaren-cli
