#pragma once

class FileDialogService;
class FolderService;
class PackageInfoService;
class PdfShareService;
class PicturePickerService;
class PrintService;

// The platform's dialogs, folders and package information, as the screens reach them.
// The window's owner keeps them alive.
struct PlatformServices {
    PrintService* print = nullptr;
    PdfShareService* pdfShare = nullptr;
    FileDialogService* fileDialogs = nullptr;
    PicturePickerService* picturePicker = nullptr;
    FolderService* folders = nullptr;
    PackageInfoService* packageInfo = nullptr;
};
