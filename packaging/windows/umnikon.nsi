; The Windows installer of Umnikon, made on Debian by makensis (NSIS 3) from an installed tree:
;   makensis -INPUTCHARSET UTF8 -DVERSION=1.27 -DSTAGE=<installed tree> -DOUTFILE=<setup.exe>
;            packaging/windows/umnikon.nsi
; (packaging/windows/make-installer.sh runs it). It installs for every user of the computer into
; Program Files\Umnikon: bin\ with the programs, share\ with the shared sections, the sample test
; and the guides, and Start-menu shortcuts in a folder "Умникон". The programs that are not in the
; tree (the runner and the results window of a build without the Windows Qt) get no shortcut.
; Silent: setup.exe /S [/D=C:\folder]; uninstall.exe /S.
; With -DSIGN, the installer and the uninstaller it carries are signed as they are made, by
; packaging/windows/sign.sh (its certificate from the environment, see there).

Unicode true
Target amd64-unicode
SetCompressor /SOLID lzma
RequestExecutionLevel admin
ManifestDPIAware true

!ifndef VERSION | STAGE | OUTFILE
  !error "VERSION, STAGE and OUTFILE must be defined"
!endif

!ifdef SIGN
  !finalize '"${SIGN}" "%1"'
  !uninstfinalize '"${SIGN}" "%1"'
!endif

!include MUI2.nsh
!include LogicLib.nsh
!include WinVer.nsh
!include FileFunc.nsh

!define PRODUCT "Умникон"
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Umnikon"
!define MENU "$SMPROGRAMS\${PRODUCT}"

Name "${PRODUCT} ${VERSION}"
OutFile "${OUTFILE}"
InstallDir "$PROGRAMFILES64\Umnikon"
InstallDirRegKey HKLM "${UNINSTALL_KEY}" "InstallLocation"
BrandingText "${PRODUCT} ${VERSION}"
VIProductVersion "${VERSION}.0.0"
VIAddVersionKey /LANG=1026 "ProductName" "${PRODUCT}"
VIAddVersionKey /LANG=1026 "FileDescription" "Инсталиране на ${PRODUCT} ${VERSION}"
VIAddVersionKey /LANG=1026 "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=1026 "ProductVersion" "${VERSION}"
VIAddVersionKey /LANG=1026 "CompanyName" "Umnikon"
VIAddVersionKey /LANG=1026 "LegalCopyright" "Umnikon"

!define MUI_ABORTWARNING
!define MUI_WELCOMEPAGE_TEXT "Умникон провежда тестове с избираем отговор в клас: \
по един ученик наведнъж, с резултати във файл за електронна таблица.$\r$\n$\r$\n\
Ще бъдат инсталирани програмите за учителя (umnikon-pack, umnikon-settings, umnikon-results), \
празната програма на тест и примерен тест по география.$\r$\n$\r$\n\
Инсталирането иска права на администратор."
!insertmacro MUI_PAGE_WELCOME
!define MUI_LICENSEPAGE_TEXT_TOP "Умникон съдържа Qt и други свободни библиотеки. Прочетете условията им."
!define MUI_LICENSEPAGE_BUTTON "Напред >"
!define MUI_LICENSEPAGE_TEXT_BOTTOM "Натиснете „Напред“, за да продължите."
!insertmacro MUI_PAGE_LICENSE "${STAGE}/share/doc/umnikon/NOTICES.txt"
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!define MUI_FINISHPAGE_TEXT "Умникон е инсталиран. В менюто „Старт“, папка „${PRODUCT}“, са \
командният ред за програмите на учителя, резултатите на класа, примерният тест и \
ръководството за учителя."
!define MUI_FINISHPAGE_SHOWREADME "$WINDIR\notepad.exe"
!define MUI_FINISHPAGE_SHOWREADME_TEXT "Отвори ръководството за учителя"
!define MUI_FINISHPAGE_SHOWREADME_FUNCTION OpenGuide
!define MUI_FINISHPAGE_SHOWREADME_NOTCHECKED
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_LANGUAGE "Bulgarian"

Function .onInit
  ; Qt 6, which the runner and the results window are built with, needs Windows 10 or later.
  ${IfNot} ${AtLeastWin10}
    MessageBox MB_ICONSTOP|MB_OK "Умникон работи на Windows 10 и Windows 11. \
Този компютър има по-стара версия на Windows." /SD IDOK
    Abort
  ${EndIf}
  SetShellVarContext all
FunctionEnd

Function un.onInit
  SetShellVarContext all
FunctionEnd

Function OpenGuide
  Exec '"$WINDIR\notepad.exe" "$INSTDIR\share\doc\umnikon\RAKOVODSTVO.md"'
FunctionEnd

Section "Умникон"
  SetOutPath "$INSTDIR\bin"
  File /r "${STAGE}/bin/*"
  SetOutPath "$INSTDIR\share"
  File /r "${STAGE}/share/*"

  WriteUninstaller "$INSTDIR\uninstall.exe"

  ; The Start menu of every user. The command prompt (umnikon-prompt.cmd) starts in the user's
  ; Documents, with the teacher's tools found by their names.
  CreateDirectory "${MENU}"
  SetOutPath "$INSTDIR"
  CreateShortCut "${MENU}\Команден ред на Умникон.lnk" "$SYSDIR\cmd.exe" \
    '/k "$INSTDIR\bin\umnikon-prompt.cmd"' "$SYSDIR\cmd.exe" 0 SW_SHOWNORMAL "" \
    "Команден ред, в който umnikon-pack, umnikon-settings и umnikon-results се пускат по име"
  !if /FileExists "${STAGE}/bin/umnikon-results.exe"
    CreateShortCut "${MENU}\Резултати на класа.lnk" "$INSTDIR\bin\umnikon-results.exe" "" \
      "$INSTDIR\bin\umnikon-results.exe" 0 SW_SHOWNORMAL "" \
      "Резултатите на всички ученици от файловете с резултати"
  !endif
  CreateShortCut "${MENU}\Примерен тест.lnk" "$INSTDIR\share\umnikon\examples\qz_land" "" "" 0 \
    SW_SHOWNORMAL "" "Примерният тест по география с картините и настройките му"
  CreateShortCut "${MENU}\Ръководство за учителя.lnk" "$WINDIR\notepad.exe" \
    '"$INSTDIR\share\doc\umnikon\RAKOVODSTVO.md"' "" 0 SW_SHOWNORMAL "" \
    "Как се пише тест, как се прави програмата му и къде са резултатите"
  CreateShortCut "${MENU}\Премахване на Умникон.lnk" "$INSTDIR\uninstall.exe"

  ; "Programs and Features".
  ${GetSize} "$INSTDIR" "/S=0K" $0 $1 $2
  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayName" "${PRODUCT}"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "Publisher" "Umnikon"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\uninstall.exe"'
  WriteRegStr HKLM "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /S'
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" "EstimatedSize" $0
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoRepair" 1
SectionEnd

Section "Uninstall"
  ; Only what the installer put there: a teacher's own files in the folder stay, and so does the
  ; folder then.
  RMDir /r "$INSTDIR\bin"
  RMDir /r "$INSTDIR\share"
  Delete "$INSTDIR\uninstall.exe"
  RMDir "$INSTDIR"
  RMDir /r "${MENU}"
  DeleteRegKey HKLM "${UNINSTALL_KEY}"
SectionEnd
