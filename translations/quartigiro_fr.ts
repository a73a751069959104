<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="it">
<context>
    <name>AccessibleNames</name>
    <message>
        <source>Quadrante dell&apos;orologio</source>
        <translation>Cadran de l&apos;horloge</translation>
    </message>
    <message>
        <source>Frecce sinistra e destra: porta il sole di numero in numero. Invio o spazio: lascia il sole sul numero. Esc: rimetti il sole al suo posto.</source>
        <translation>Flèches gauche et droite&#xa0;: déplace le soleil de nombre en nombre. Entrée ou espace&#xa0;: pose le soleil sur le nombre. Échap&#xa0;: remets le soleil à sa place.</translation>
    </message>
    <message>
        <source>Senso antiorario</source>
        <translation>Sens antihoraire</translation>
    </message>
    <message>
        <source>Senso orario</source>
        <translation>Sens horaire</translation>
    </message>
    <message>
        <source>Giusto: faccina contenta</source>
        <translation>Juste&#xa0;: visage content</translation>
    </message>
    <message>
        <source>Sbagliato: faccina triste</source>
        <translation>Faux&#xa0;: visage triste</translation>
    </message>
    <message>
        <source>Tentativi: %1</source>
        <translation>Essais&#xa0;: %1</translation>
    </message>
    <message>
        <source>Punteggio: %1</source>
        <translation>Points&#xa0;: %1</translation>
    </message>
    <message>
        <source>Scelta: senso antiorario</source>
        <translation>Choix&#xa0;: sens antihoraire</translation>
    </message>
    <message>
        <source>Scelta: senso orario</source>
        <translation>Choix&#xa0;: sens horaire</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Qt: il server grafico da usare (xcb, wayland, offscreen).</source>
        <translation>Qt&#xa0;: le serveur d&apos;affichage à utiliser (xcb, wayland, offscreen).</translation>
    </message>
    <message>
        <source>Qt: il display X da aprire.</source>
        <translation>Qt&#xa0;: l&apos;affichage X à ouvrir.</translation>
    </message>
    <message>
        <source>Qt: il plugin del tema del desktop da usare.</source>
        <translation>Qt&#xa0;: le plugin de thème du bureau à utiliser.</translation>
    </message>
    <message>
        <source>Qt: un plugin di input da caricare.</source>
        <translation>Qt&#xa0;: un plugin d&apos;entrée à charger.</translation>
    </message>
    <message>
        <source>Qt: la posizione della finestra sullo schermo.</source>
        <translation>Qt&#xa0;: la position de la fenêtre sur l&apos;écran.</translation>
    </message>
    <message>
        <source>Qt: la sessione da ripristinare (indicata da un gestore di sessione).</source>
        <translation>Qt&#xa0;: la session à restaurer (donnée par un gestionnaire de session).</translation>
    </message>
    <message>
        <source>Qt: accettata, ma il gioco usa sempre il proprio stile.</source>
        <translation>Qt&#xa0;: acceptée, mais le jeu garde toujours son propre style.</translation>
    </message>
    <message>
        <source>Qt: accettata, ma la finestra del gioco non viene mai specchiata.</source>
        <translation>Qt&#xa0;: acceptée, mais la fenêtre du jeu n&apos;est jamais mise en miroir.</translation>
    </message>
    <message>
        <source>Un gioco dell&apos;orologio per bambini piccoli: ruotare la lancetta di un quarto di giro.
Le opzioni qui sotto valgono solo per questo avvio; le impostazioni salvate restano come sono.</source>
        <translation>Un jeu d&apos;horloge pour les jeunes enfants&#xa0;: tourner l&apos;aiguille d&apos;un quart de tour.
Les options ci-dessous ne valent que pour ce lancement&#xa0;; les réglages enregistrés restent tels quels.</translation>
    </message>
    <message>
        <source>Occupa tutto lo schermo e tiene il bambino nel gioco; Ctrl+Alt+Q lo chiude.</source>
        <translation>Occuper tout l&apos;écran et garder l&apos;enfant dans le jeu&#xa0;; Ctrl+Alt+Q y met fin.</translation>
    </message>
    <message>
        <source>Gioca senza suoni.</source>
        <translation>Jouer sans les sons.</translation>
    </message>
    <message>
        <source>Una voce legge le domande e le risposte.</source>
        <translation>Une voix lit tout haut les questions et les réponses.</translation>
    </message>
    <message>
        <source>Porta il sole con due clic: uno lo prende, il successivo lo lascia.</source>
        <translation>Déplacer le soleil en deux clics&#xa0;: le premier le prend, le suivant le pose.</translation>
    </message>
    <message>
        <source>Mostra queste opzioni ed esce.</source>
        <translation>Afficher ces options et quitter.</translation>
    </message>
    <message>
        <source>Mostra la versione ed esce.</source>
        <translation>Afficher la version et quitter.</translation>
    </message>
    <message>
        <source>Lingue: %1</source>
        <translation>Langues&#xa0;: %1</translation>
    </message>
    <message>
        <source>Argomento inatteso &apos;%1&apos;.</source>
        <translation>Argument inattendu «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <source>&apos;%1 --help&apos; mostra le opzioni.</source>
        <translation>«&#xa0;%1 --help&#xa0;» affiche les options.</translation>
    </message>
    <message>
        <source>nome</source>
        <translation>nom</translation>
    </message>
    <message>
        <source>schermo</source>
        <translation>écran</translation>
    </message>
    <message>
        <source>geometria</source>
        <translation>géométrie</translation>
    </message>
    <message>
        <source>sessione</source>
        <translation>session</translation>
    </message>
    <message>
        <source>Gioca in questa lingua solo per questo avvio (%1; help le elenca).</source>
        <translation>Jouer dans cette langue pour ce lancement seulement (%1&#xa0;; help les liste).</translation>
    </message>
    <message>
        <source>codice</source>
        <translation>code</translation>
    </message>
    <message>
        <source>Gioca con i sensori: one, l&apos;evidenziazione avanza da sola e il sensore sceglie; two, il primo sensore la fa avanzare e il secondo sceglie; off, senza sensori.</source>
        <translation>Jouer avec des contacteurs&#xa0;: one, la surbrillance avance toute seule et le contacteur choisit&#xa0;; two, le premier contacteur la fait avancer et le second choisit&#xa0;; off, sans contacteur.</translation>
    </message>
    <message>
        <source>--switch vuole one, two o off, non &apos;%1&apos;.</source>
        <translation>--switch attend one, two ou off, pas «&#xa0;%1&#xa0;».</translation>
    </message>
</context>
<context>
    <name>Form1</name>
    <message>
        <source>Quartigiro - di Quartigiro contributors</source>
        <translation>Quartigiro - par les contributeurs de Quartigiro</translation>
    </message>
    <message>
        <source>RUOTA LA LANCETTA  DI ...</source>
        <translation>TOURNE L&apos;AIGUILLE DE ...</translation>
    </message>
    <message>
        <source>° in </source>
        <translation>° en </translation>
    </message>
    <message>
        <source>SENSO
ORARIO</source>
        <translation>SENS
HORAIRE</translation>
    </message>
    <message>
        <source>SENSO
ANTIORARIO</source>
        <translation>SENS
ANTI-
HORAIRE</translation>
    </message>
    <message>
        <source>GIOCA</source>
        <translation>JOUER</translation>
    </message>
    <message>
        <source>TENTATIVI</source>
        <translation>ESSAIS</translation>
    </message>
    <message>
        <source>PUNTEGGIO</source>
        <translation>POINTS</translation>
    </message>
    <message>
        <source>AGGIORNA</source>
        <translation>REPARTIR</translation>
    </message>
    <message>
        <source>ESCI</source>
        <translation>QUITTER</translation>
    </message>
    <message>
        <source>Clicca sul bottone GIOCA. Compare una lancetta rossa che termina con il sole. In alto a destra compare la consegna: devi sempre ruotare la lancetta di un quarto di giro, dalla posizione di partenza, ma a volte in senso orario, altre volte in senso antiorario. Clicca sul sole e, sempre tenendo premuto il tasto sinistro del mouse, trascinalo  sul numero giusto e quindi rilascia il mouse. Una lancetta verde seguirà il sole, mentre la lancetta rossa resterà al suo posto. Quando  ritieni di essere sul numero giusto rilascia il tasto del mouse. Se  indovini,  acquisti un punto, se  sbagli,  perdi un punto. Per un altro tentativo, premi di nuovo il pulsante GIOCA. Per iniziare un nuovo gioco, premi AGGIORNA, per uscire premi ESCI</source>
        <translation>Clique sur le bouton JOUER. Une aiguille rouge apparaît, avec un soleil au bout. En haut à droite, tu vois ce qu&apos;il faut faire&#xa0;: tourne toujours l&apos;aiguille d&apos;un quart de tour depuis sa place, parfois dans le sens horaire, parfois dans le sens antihoraire. Clique sur le soleil, garde le bouton gauche de la souris enfoncé et fais glisser le soleil sur le bon nombre. Une aiguille verte suit le soleil et l&apos;aiguille rouge reste à sa place. Quand tu penses être sur le bon nombre, lâche le bouton. Si c&apos;est juste, tu gagnes un point. Si c&apos;est faux, tu perds un point. Pour un nouvel essai, appuie encore sur JOUER. Pour une nouvelle partie, appuie sur REPARTIR. Pour sortir, appuie sur QUITTER.</translation>
    </message>
</context>
<context>
    <name>KioskWindow</name>
    <message>
        <source>Modalità chiosco: il gioco occupa tutto lo schermo.</source>
        <translation>Mode kiosque&#xa0;: le jeu occupe tout l&apos;écran.</translation>
    </message>
</context>
<context>
    <name>LinkAccessible</name>
    <message>
        <source>Apre il sito nel browser.</source>
        <translation>Ouvre le site dans le navigateur.</translation>
    </message>
    <message>
        <source>Apri il sito</source>
        <translation>Ouvrir le site</translation>
    </message>
</context>
<context>
    <name>Metadata</name>
    <message>
        <source>Ruota la lancetta di un quarto di giro</source>
        <translation>Tourne l&apos;aiguille d&apos;un quart de tour</translation>
    </message>
    <message>
        <source>Quartigiro è un gioco per bambini dai cinque ai sette anni che imparano a leggere l&apos;orologio. Una lancetta rossa indica un numero con un sole: trascina il sole di un quarto di giro, in senso orario o antiorario come dice la figura.</source>
        <translation>Quartigiro est un jeu pour les enfants de cinq à sept ans qui apprennent à lire l&apos;heure. Une aiguille rouge montre un nombre avec un soleil : fais glisser le soleil d&apos;un quart de tour, dans le sens des aiguilles d&apos;une montre ou dans l&apos;autre sens, comme le dit l&apos;image.</translation>
    </message>
    <message>
        <source>Se indovini guadagni un punto e vedi una faccina contenta; se sbagli perdi un punto. Si gioca con il mouse, con un dito sullo schermo o con la tastiera, e un lettore di schermo dice ogni domanda e ogni risposta.</source>
        <translation>Une bonne réponse gagne un point et un visage content ; une mauvaise fait perdre un point. On joue avec la souris, un doigt sur l&apos;écran ou le clavier, et un lecteur d&apos;écran dit chaque question et chaque réponse.</translation>
    </message>
    <message>
        <source>Il gioco non chiede di leggere né di scrivere, non raccoglie dati e non usa la rete. A scuola si prepara una volta per tutti: senza suoni, in modalità chiosco o con il sole portato con due clic.</source>
        <translation>Le jeu ne demande ni de lire ni d&apos;écrire, ne collecte aucune donnée et n&apos;utilise pas le réseau. Une école le prépare une fois pour tous : sans sons, en mode kiosque ou avec le soleil porté en deux clics.</translation>
    </message>
    <message>
        <source>La lancetta rossa indica l&apos;8 e il sole aspetta di essere girato in senso orario</source>
        <translation>L&apos;aiguille rouge montre le 8 et le soleil attend d&apos;être tourné dans le sens des aiguilles d&apos;une montre</translation>
    </message>
    <message>
        <source>La prima versione. Si gioca con il mouse, con un dito o con la tastiera, anche con un lettore di schermo. Un secondo avvio porta in primo piano la finestra del gioco già aperto.</source>
        <translation>La première version. On joue avec la souris, un doigt ou le clavier, aussi avec un lecteur d&apos;écran. Un deuxième lancement met au premier plan la fenêtre du jeu déjà ouvert.</translation>
    </message>
    <message>
        <source>Gioco dell&apos;orologio</source>
        <translation>Jeu de l&apos;horloge</translation>
    </message>
    <message>
        <source>Ruota la lancetta di un quarto di giro e impara a leggere l&apos;orologio</source>
        <translation>Tourne l&apos;aiguille d&apos;un quart de tour et apprends à lire l&apos;heure</translation>
    </message>
    <message>
        <source>orologio;ore;lancetta;quarto;orario;antiorario;bambini;scuola;</source>
        <translation>horloge;heure;aiguille;quart;sens horaire;sens antihoraire;enfants;école;</translation>
    </message>
</context>
<context>
    <name>QCommandLineParser</name>
    <message>
        <source>Usage: %1</source>
        <translation>Utilisation&#xa0;: %1</translation>
    </message>
    <message>
        <source>[options]</source>
        <translation>[options]</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Options&#xa0;:</translation>
    </message>
    <message>
        <source>Unknown option &apos;%1&apos;.</source>
        <translation>Option inconnue «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <source>Unknown options: %1.</source>
        <translation>Options inconnues&#xa0;: %1.</translation>
    </message>
    <message>
        <source>Missing value after &apos;%1&apos;.</source>
        <translation>Valeur manquante après «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <source>Unexpected value after &apos;%1&apos;.</source>
        <translation>Valeur inattendue après «&#xa0;%1&#xa0;».</translation>
    </message>
</context>
<context>
    <name>ScreenFit</name>
    <message>
        <source>quartigiro: %1=&quot;%2&quot; non è un valore valido; si gioca senza</source>
        <translation>quartigiro&#xa0;: %1=&quot;%2&quot; n&apos;est pas une valeur valable&#xa0;; le jeu s&apos;en passe</translation>
    </message>
    <message>
        <source>quartigiro: con %1 la finestra non sta nello schermo; si gioca alla grandezza che ci sta</source>
        <translation>quartigiro&#xa0;: avec %1, la fenêtre ne tient pas sur l&apos;écran&#xa0;; le jeu s&apos;affiche à la taille qui y tient</translation>
    </message>
    <message>
        <source>quartigiro: -qwindowgeometry &quot;%1&quot; non sta nello schermo; si gioca a &quot;%2&quot;</source>
        <translation>quartigiro&#xa0;: -qwindowgeometry &quot;%1&quot; ne tient pas sur l&apos;écran&#xa0;; le jeu s&apos;affiche en &quot;%2&quot;</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>quartigiro: %1 non si può leggere; valgono le scelte predefinite</source>
        <translation>quartigiro&#xa0;: %1 ne peut pas être lu&#xa0;; les réglages par défaut s&apos;appliquent</translation>
    </message>
    <message>
        <source>quartigiro: %1 non si può scrivere; la scelta vale finché il gioco non finisce</source>
        <translation>quartigiro&#xa0;: %1 ne peut pas être écrit&#xa0;; le choix vaut jusqu&apos;à la fin du jeu</translation>
    </message>
    <message>
        <source>non è tutto in formato INI; vale solo ciò che si è potuto leggere</source>
        <translation>tout n&apos;est pas au format INI&#xa0;; seul ce qui a pu être lu s&apos;applique</translation>
    </message>
    <message>
        <source>%1 deve valere true o false; vale la scelta predefinita</source>
        <translation>%1 doit valoir true ou false&#xa0;; la valeur par défaut s&apos;applique</translation>
    </message>
    <message>
        <source>quartigiro: %1 non è un file ordinario; valgono le scelte predefinite</source>
        <translation>quartigiro&#xa0;: %1 n&apos;est pas un fichier ordinaire&#xa0;; les réglages par défaut s&apos;appliquent</translation>
    </message>
    <message>
        <source>quartigiro: %1 supera i %2 KB; valgono le scelte predefinite</source>
        <translation>quartigiro&#xa0;: %1 dépasse %2&#xa0;Ko&#xa0;; les réglages par défaut s&apos;appliquent</translation>
    </message>
    <message>
        <source>quartigiro: né XDG_CONFIG_HOME né HOME indicano una cartella; la scelta vale finché il gioco non finisce</source>
        <translation>quartigiro&#xa0;: ni XDG_CONFIG_HOME ni HOME n&apos;indiquent de dossier&#xa0;; le choix vaut jusqu&apos;à la fin du jeu</translation>
    </message>
    <message>
        <source>%1 deve valere off, one o two; vale la scelta predefinita</source>
        <translation>%1 doit valoir off, one ou two&#xa0;; la valeur par défaut s&apos;applique</translation>
    </message>
    <message>
        <source>%1 deve essere un numero di secondi da %2 a %3</source>
        <translation>%1 doit être un nombre de secondes de %2 à %3</translation>
    </message>
    <message>
        <source>%1; vale la scelta predefinita</source>
        <translation>%1&#xa0;; la valeur par défaut s&apos;applique</translation>
    </message>
    <message>
        <source>%1; vale %2</source>
        <translation>%1&#xa0;; %2 s&apos;applique</translation>
    </message>
</context>
<context>
    <name>SettingsMenu</name>
    <message>
        <source>Impostazioni</source>
        <translation>Réglages</translation>
    </message>
    <message>
        <source>Suoni</source>
        <translation>Sons</translation>
    </message>
    <message>
        <source>Voce</source>
        <translation>Voix</translation>
    </message>
    <message>
        <source>Voce (non disponibile in questa lingua)</source>
        <translation>Voix (non disponible dans cette langue)</translation>
    </message>
    <message>
        <source>Porta il sole con due clic</source>
        <translation>Déplacer le soleil en deux clics</translation>
    </message>
    <message>
        <source>Lingua</source>
        <translation>Langue</translation>
    </message>
    <message>
        <source>non si può salvare: vale fino all&apos;uscita</source>
        <translation>impossible d&apos;enregistrer&#xa0;: valable jusqu&apos;à la fermeture du jeu</translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation>%1&#xa0;s</translation>
    </message>
    <message>
        <source>Sensori</source>
        <translation>Contacteurs</translation>
    </message>
    <message>
        <source>Nessun sensore</source>
        <translation>Aucun contacteur</translation>
    </message>
    <message>
        <source>Un sensore: la scelta evidenziata avanza da sola</source>
        <translation>Un contacteur&#xa0;: la surbrillance avance toute seule</translation>
    </message>
    <message>
        <source>Due sensori: il primo fa avanzare, il secondo sceglie</source>
        <translation>Deux contacteurs&#xa0;: le premier fait avancer, le second choisit</translation>
    </message>
    <message>
        <source>Tempo per ogni scelta</source>
        <translation>Temps pour chaque choix</translation>
    </message>
</context>
<context>
    <name>SoundAndVoice</name>
    <message>
        <source>%1: niente suoni (%2)</source>
        <translation>%1&#xa0;: pas de sons (%2)</translation>
    </message>
    <message>
        <source>%1: niente voce (%2)</source>
        <translation>%1&#xa0;: pas de voix (%2)</translation>
    </message>
</context>
<context>
    <name>SpeechClient</name>
    <message>
        <source>%1: nessun servizio di sintesi vocale (%2); la voce tace</source>
        <translation>%1&#xa0;: pas de service de synthèse vocale (%2)&#xa0;; la voix se tait</translation>
    </message>
</context>
<context>
    <name>SpokenText</name>
    <message>
        <source>sull&apos;%1</source>
        <translation>sur le %1</translation>
    </message>
    <message>
        <source>sul %1</source>
        <translation>sur le %1</translation>
    </message>
    <message>
        <source>Il sole è %1. Giralo di un quarto di giro in senso orario.</source>
        <translation>Le soleil est %1. Tourne-le d&apos;un quart de tour dans le sens horaire.</translation>
    </message>
    <message>
        <source>Il sole è %1. Giralo di un quarto di giro in senso antiorario.</source>
        <translation>Le soleil est %1. Tourne-le d&apos;un quart de tour dans le sens antihoraire.</translation>
    </message>
    <message>
        <source>Giusto! Punteggio %1.</source>
        <translation>C&apos;est juste&#xa0;! Points&#xa0;: %1.</translation>
    </message>
    <message>
        <source>Sbagliato. Punteggio %1.</source>
        <translation>C&apos;est faux. Points&#xa0;: %1.</translation>
    </message>
    <message>
        <source>Il sole è tornato %1.</source>
        <translation>Le soleil est revenu %1.</translation>
    </message>
</context>
<context>
    <name>StartUp</name>
    <message>
        <source>%1: il bus di sessione non ha risposto; questa è una partita a sé</source>
        <translation>%1&#xa0;: le bus de session n&apos;a pas répondu&#xa0;; ce lancement est une partie à part</translation>
    </message>
    <message>
        <source>%1: il gioco già avviato non ha risposto; questa è una partita a sé</source>
        <translation>%1&#xa0;: le jeu déjà lancé n&apos;a pas répondu&#xa0;; ce lancement est une partie à part</translation>
    </message>
    <message>
        <source>%1: lingua sconosciuta &apos;%2&apos;; si gioca in italiano</source>
        <extracomment>The game goes on in the language of this translation.</extracomment>
        <translation>%1&#xa0;: langue inconnue «&#xa0;%2&#xa0;»&#xa0;; la partie est en français</translation>
    </message>
</context>
<context>
    <name>StartUpFailure</name>
    <message>
        <source>(%1 non impostato)</source>
        <translation>(%1 non défini)</translation>
    </message>
    <message>
        <source>su %1 &quot;%2&quot;</source>
        <translation>sur %1 &quot;%2&quot;</translation>
    </message>
    <message>
        <source>un server X11 %1</source>
        <translation>un serveur X11 %1</translation>
    </message>
    <message>
        <source>un compositor Wayland %1</source>
        <translation>un compositeur Wayland %1</translation>
    </message>
    <message>
        <source>lo schermo &quot;%1&quot;</source>
        <translation>l&apos;affichage &quot;%1&quot;</translation>
    </message>
    <message>
        <source>%1: nessuno schermo disponibile (provati: %2)</source>
        <translation>%1&#xa0;: aucun écran disponible (essayé&#xa0;: %2)</translation>
    </message>
    <message>
        <source>, poi </source>
        <translation>, puis </translation>
    </message>
    <message>
        <source>%1: impossibile avviare la grafica (manca il supporto per &quot;%2&quot;)</source>
        <translation>%1&#xa0;: impossible de démarrer l&apos;interface graphique (aucune prise en charge de &quot;%2&quot; n&apos;est installée)</translation>
    </message>
</context>
</TS>
