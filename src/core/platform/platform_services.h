#pragma once

class FileDialogService;
class PdfShareService;
class PicturePickerService;
class PrintService;

// The platform's dialogs, as the screens reach them. The window's owner keeps them alive.
struct PlatformServices {
    PrintService* print = nullptr;
    PdfShareService* pdfShare = nullptr;
    FileDialogService* fileDialogs = nullptr;
    PicturePickerService* picturePicker = nullptr;
};
